#include "dtm/device_model/services/methods/CHARTMethodEnvironment.h"

#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/commands/IHARTCommunication.h"

#include <stdexcept>

IHARTCommunication& CHARTMethodEnvironment::GetHARTCommunication() const
{
    auto* hart = dynamic_cast<IHARTCommunication*>(GetCommunication());
    if (!hart)
        throw std::runtime_error("There is no HARTCommunicationService available");
    return *hart;
}
