// Two interfaces that other DTMs of the family offer in place of IDTMBaseServices; the control prefers them.
#pragma once

#include <windows.h>

#include <ole2.h>

struct IPrivateRegistration : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control,
                                                             VARIANT_BOOL lockDataSet, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlockDataSet,
                                                               VARIANT_BOOL* result) = 0;
};
__CRT_UUID_DECL(IPrivateRegistration, 0xEB452898, 0x962E, 0x4299, 0xBF, 0xC4, 0x98, 0xF4, 0xC2, 0x58, 0xDF, 0x3D)

/// The reserved methods only keep the others in their slots.
struct IPrivateActiveXCommunication : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Reserved1() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved2() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR key, BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDTMInfo(BSTR* document) = 0;
};
__CRT_UUID_DECL(IPrivateActiveXCommunication, 0x6563A3BC, 0x9DCE, 0x4D6C, 0x84, 0x35, 0xB9, 0xC4, 0x93, 0x21, 0x92,
                0xA7)
