@echo off
rem Registers the components where they lie. Run it as an administrator, and again after moving the folder.
setlocal
for %%F in (OrviskSatellite_01 OrviskSatellite_02 Trn610DTM Trn610GUI) do (
    regsvr32 /s "%~dp0%%F.dll"
    if errorlevel 1 (
        echo %%F.dll could not be registered. Run this script as an administrator.
        exit /b 1
    )
)
echo The Tarno 610 DTM is installed. Update the device catalogue of your frame application.
