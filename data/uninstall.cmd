@echo off
rem Unregisters the components; the folder can then be deleted. Run it as an administrator.
setlocal
for %%F in (Trn610GUI Trn610DTM OrviskSatellite_02 OrviskSatellite_01) do (
    regsvr32 /s /u "%~dp0%%F.dll"
    if errorlevel 1 (
        echo %%F.dll could not be unregistered. Run this script as an administrator.
        exit /b 1
    )
)
echo The Tarno 610 DTM is uninstalled.
