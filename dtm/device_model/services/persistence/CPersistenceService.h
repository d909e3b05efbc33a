// Saves both parameter memories with the data set, as raw images in hexadecimal, and loads them again.
#pragma once

#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/services/persistence/IDMPersistence.h"
#include "dtm/runtime/IPersistence.h"

#include <optional>

class ICommonServices;
class IDTMNotification;
class IParameters;

class CPersistenceService : public IDMPersistence, public IPersistence {
public:
    CPersistenceService(ICommonServices& common, IParameters& parameters, IDTMNotification& notification);

    IPersistence* GetPersistence() override { return this; }

    /// Loads the committed values; the edits that wait for their commit stay waiting. A failure is logged and sent to
    /// the frame. A damaged text also throws, with the values as they were; an empty one, or one of another data
    /// version, leaves them as they are.
    void LoadFromXML(const std::wstring& text) override;
    /// Writes the committed values. Reports a failure in the same way and then throws, so that the save fails and the
    /// data set stays dirty.
    std::wstring WriteToXML() const override;
    /// Whether the committed values of the configuration differ from those last stored or loaded; the device's own
    /// values come and go, and an edit is not the data set's before its commit.
    bool IsDirty() const override;
    /// What was written last is what the frame stores.
    void ClearDirty() override;

private:
    void Load(const std::wstring& text);
    std::wstring Write() const;
    void Report(const wchar_t* textKey, const wchar_t* message, const std::wstring& details = {}) const;

    ICommonServices& m_common;
    IParameters& m_parameters;
    IDTMNotification& m_notification;
    // Under the values' lock. Nothing is stored before the first save or load, and a new data set is dirty anyway.
    mutable CBinaryBuffer m_written;
    std::optional<CBinaryBuffer> m_stored;
};
