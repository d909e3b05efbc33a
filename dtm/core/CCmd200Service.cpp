#include "dtm/core/CCmd200Service.h"

#include "dtm/device_model/IDeviceModelLogger.h"

void CCmd200Service::OnAnswered(const HartResponseStatus& status)
{
    if (status.value == 0)
        return;
    m_logger.Log(ModelLogLevel::Warning, L"The device refused command 200.",
                 L"Status " + std::to_wstring(status.value));
    // Whoever waits for one of this command's values, the last of a page's list above all, must not wait for ever.
    ReportRefusal(status);
}
