// Fills the lookup service with the names by which messages and imports know the parameters.
#pragma once

#include "dtm/device_model/IInitializer.h"

class CLookupService;

class CLookupServiceInitializer final : public IInitializer {
public:
    explicit CLookupServiceInitializer(CLookupService& service) : m_service(service) {}

    void Initialize() override;

private:
    CLookupService& m_service;
};
