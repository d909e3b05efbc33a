/*
 * Asks the DTM for the parameter's description document and takes the value attribute out of it as
 * unconverted text.
 */
#include "testbed/frame/FrameDocuments.h"
#include "tests/system/day/DaySteps.h"

namespace day {

std::wstring ModelValue(const testbed::CFrame& frame, ParameterId id, MemoryId memory)
{
    long kind = 0;
    return testbed::XmlValue(frame.AskText(&IDTMParameterAccess::GetParameterDescription, memory, id, &kind),
                             L"/ControlData/@value");
}

} // namespace day
