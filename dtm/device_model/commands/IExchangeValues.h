// What one exchange packs of the parameters that its request carries, and what the model takes of its response.
#pragma once

#include <cstdint>
#include <vector>

class CPrimitiveParameter;

/// Without one, a request is packed from the model as it is at that moment, and its response stored there whole.
class IExchangeValues {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IExchangeValues() = default;

    /// The parameter's bytes, as the model holds bytes, that the request carries.
    virtual Bytes Pack(const CPrimitiveParameter& parameter) = 0;
    /// The response brings the parameter's value: it goes into the model, if the model is to take it.
    virtual void Store(const CPrimitiveParameter& parameter, const Bytes& value) = 0;
    /// After each exchange, and before anyone is told how it went: whether the positioner carried out the command.
    virtual void Exchanged(bool carriedOut) = 0;
};
