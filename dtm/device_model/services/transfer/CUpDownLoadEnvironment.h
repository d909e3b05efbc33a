// The collaborators of the upload and the download service, all of which outlive them.
#pragma once

class CPersistenceManager;
class IAuditService;
class ICommonServices;
class ICommunication;
class IContainerServices;
class IDTMNotification;
class IDTMStatus;
class IIdentificationService;
class IParameters;

struct CUpDownLoadEnvironment {
    ICommunication& communication;
    IParameters& parameters;
    ICommonServices& common;
    IDTMNotification& notification;
    IIdentificationService& identification;
    IDTMStatus& status;
    CPersistenceManager& persistence;
    IAuditService& audit;
    IContainerServices& container;
};
