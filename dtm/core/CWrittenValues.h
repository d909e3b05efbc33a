// Works out what a write gives the positioner from the commands that carry it: every value that those commands write,
// the ones that the request names and the ones that a command takes along from the model or the data set.
#pragma once

#include "common/MemoryId.h"
#include "common/OwedWrite.h"
#include "common/RequestType.h"
#include "dtm/core/WriteDocument.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

class CCommandSelector;
class IParameters;

/// A parameter's own write command writes the parameters that share it too: a write of the command source writes the
/// digital command with it. A value is the one that the request names, else the one that the memory holds now, and
/// empty where neither can be read. The selector and the catalogue are read only, so any thread may ask.
class CWrittenValues {
public:
    CWrittenValues(const CCommandSelector& selector, IParameters& parameters)
        : m_selector(selector), m_parameters(parameters)
    {
    }

    /// The bytes of the values that a request carries, as the model held them.
    using HeldValues = std::map<ParameterId, std::vector<std::uint8_t>>;

    /// What a request of a user interface or the frame gives, in the order in which it writes it; nothing for a
    /// request that writes nothing. `document` is the request's own, read from `argument` where it is not given;
    /// throws for one that cannot be read. With `held`, also the bytes in the model of every value that the request
    /// carries, read at one moment with their texts: the write sends those that it chose and leaves to the model, and
    /// owns the puts that it finds of the ones it names (CWrite::Claim), also of the parameter of a single write that
    /// no command of its own writes, which fails and gives its put back.
    std::vector<OwedWrite::Value> OfRequest(RequestType type, const std::wstring& argument,
                                            const WriteDocument* document = nullptr, HeldValues* held = nullptr) const;
    /// What writing each parameter with its own write command gives, as the memory holds the values: a download.
    std::vector<OwedWrite::Value> OfOwnCommands(std::span<const ParameterId> ids, MemoryId memory) const;

    /// The values that a write request names itself, without the model's: an empty value is one that the request
    /// leaves to the model. Each parameter once: a list's with the value of its first element, as it sends it; a
    /// document of several values with its last, which the model holds in the end. Nothing for a request that names
    /// none; throws for a document that cannot be read.
    static std::vector<OwedWrite::Value> Named(RequestType type, const std::wstring& argument,
                                               const WriteDocument* document = nullptr);

    /// A parameter whose value the user chose, and the one whose taking by the positioner makes it the user's: itself,
    /// or the digital command that the valve is to follow by it.
    struct Choice {
        ParameterId id;
        ParameterId takenWith;
        bool operator==(const Choice&) const = default;
    };
    /// Of what a request gives, what the user chose: the parameters that it names, all that a command that the user
    /// runs writes, and the command source of a digital command, which the user gives to be followed, whether or not
    /// the command that carries it writes the source too. A value that a command only takes along from the model is no
    /// choice of the user's: the digital command that a write of the source carries may be a test's last step.
    static std::vector<Choice> Chosen(RequestType type, const std::wstring& argument,
                                      const std::vector<OwedWrite::Value>& gives,
                                      const WriteDocument* document = nullptr);
    /// The same for a download, all of whose values are the data set's, which the user writes to the device.
    static std::vector<Choice> Chosen(const std::vector<OwedWrite::Value>& downloads);

    static std::vector<ParameterId> Parameters(const std::vector<OwedWrite::Value>& values);
    /// The parameters whose values reading each of these with its own read command stores: an upload's.
    std::vector<ParameterId> StoredByOwnReads(std::span<const ParameterId> ids) const;

private:
    static std::vector<Choice> WithWhatIsFollowed(const std::vector<ParameterId>& named);
    void AddCommand(unsigned number, MemoryId memory, std::vector<OwedWrite::Value>& values) const;
    void AddOwnCommand(ParameterId id, MemoryId memory, std::vector<OwedWrite::Value>& values) const;
    std::wstring Held(ParameterId id, MemoryId memory) const;

    const CCommandSelector& m_selector;
    IParameters& m_parameters;
};
