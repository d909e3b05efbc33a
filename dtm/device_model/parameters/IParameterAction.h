// The identifiers of the actions that accompany a parameter's transfer; 0 means none.
#pragma once

#include <cstdint>

class IParameterAction {
public:
    virtual ~IParameterAction() = default;

    virtual void SetFirstActionId(std::int32_t id) = 0;
    virtual std::int32_t GetFirstActionId() const = 0;
    virtual void SetSecondActionId(std::int32_t id) = 0;
    virtual std::int32_t GetSecondActionId() const = 0;
    virtual void SetThirdActionId(std::int32_t id) = 0;
    virtual std::int32_t GetThirdActionId() const = 0;
};
