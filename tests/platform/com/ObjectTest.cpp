/*
 * Checks the COM base on small objects made here: identity, calls by name, creation through a
 * class factory, aggregation, error descriptions and variants. The module's lock count is shared
 * by the whole process and several tests expect it to fall to zero, so a test must release every
 * object it creates, or later ones fail too.
 */
#include "platform/com/Object.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

namespace {

class CDocumented : public com::Object<FdtDual<IDtmDocumentation>, FdtDual<IDtmInformation>> {
public:
    HRESULT STDMETHODCALLTYPE GetDocumentation(BSTR call, BSTR* result) override
    {
        *result = com::Bstr(L"about " + com::ToString(call)).Detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetInformation(BSTR*) override
    {
        // Set before the failing return, so that com::Check can carry the text into the exception.
        com::SetErrorInfo(L"nothing to say");
        return E_NOTIMPL;
    }
};

// Fails after construction, so the factory has a finished C++ object to get rid of.
class CUnfinishable : public CDocumented {
    HRESULT FinalConstruct() override { return E_ACCESSDENIED; }
};

// The same class id is passed twice, as the one asked for and the one offered, so the lookup
// matches whatever T is.
template <class T>
com::Ptr<IClassFactory> FactoryOf()
{
    com::Ptr<IClassFactory> factory;
    com::Check(
        com::ClassFactory::GetClassObject<T>(CLSID_DTMCore, CLSID_DTMCore, IID_IClassFactory, factory.OutVoid()));
    return factory;
}

// Owns a CDocumented created with this object as its outer unknown. COM allows only IUnknown to be
// asked for in such a creation; other interfaces are fetched from m_part later.
class CAggregate : public com::Object<IUnknown> {
    HRESULT FinalConstruct() override
    {
        return FactoryOf<CDocumented>()->CreateInstance(Unknown(), IID_IUnknown, m_part.OutVoid());
    }
    IUnknown* FindInterface(REFIID iid) override
    {
        return iid == IID_IDtmInformation ? m_part.As<IDtmInformation>().Get() : Object::FindInterface(iid);
    }
    com::Ptr<IUnknown> m_part;
};

TEST(ComObject, HasOneIdentityAndHoldsTheModuleWhileItLives)
{
    auto information = com::Make<CDocumented>().Require<IDtmInformation>();
    EXPECT_EQ(information.As<IUnknown>(), information.As<IDtmDocumentation>().As<IUnknown>());
    EXPECT_FALSE(information.As<IDtm>());
    EXPECT_EQ(com::Module::CanUnloadNow(), S_FALSE);
    information.Reset();
    EXPECT_EQ(com::Module::CanUnloadNow(), S_OK);
}

TEST(ComObject, AnswersCallsByName)
{
    const auto dispatch = com::Make<CDocumented>().Require<IDispatch>();
    com::Bstr name(L"GetDocumentation");
    LPOLESTR names = name;
    DISPID id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, &names, 1, 0, &id), S_OK);

    com::Variant argument(L"valves");
    DISPPARAMS arguments{&argument, nullptr, 1, 0};
    com::Variant result;
    ASSERT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &arguments, result.Out(), nullptr, nullptr), S_OK);
    EXPECT_EQ(result.Str(), L"about valves");
}

TEST(ComObject, FailedCreationLeavesNothingBehind)
{
    com::Ptr<IUnknown> object;
    EXPECT_EQ(FactoryOf<CUnfinishable>()->CreateInstance(nullptr, IID_IUnknown, object.OutVoid()), E_ACCESSDENIED);
    // Here the object is built, but lacks the interface asked for, and must go again.
    EXPECT_EQ(FactoryOf<CDocumented>()->CreateInstance(nullptr, IID_IDtm, object.OutVoid()), E_NOINTERFACE);
    EXPECT_FALSE(object);
    EXPECT_EQ(com::Module::LockCount(), 0);
}

TEST(ComObject, AggregatedPartSharesIdentityAndLifetimeWithItsOwner)
{
    auto owner = com::Make<CAggregate>().Require<IUnknown>();
    auto part = owner.Require<IDtmInformation>();
    EXPECT_EQ(part.As<IUnknown>(), owner);
    owner.Reset();
    // The owner's pointer is gone, yet the part's reference counts on the owner: both objects
    // still live, hence 2.
    EXPECT_EQ(com::Module::LockCount(), 2);
    part.Reset();
    EXPECT_EQ(com::Module::LockCount(), 0);
}

TEST(ComError, CarriesTheCalleesDescription)
{
    try {
        com::Check(com::Make<CDocumented>()->GetInformation(com::Bstr().Out()));
        FAIL() << "no exception";
    } catch (const com::Error& error) {
        EXPECT_EQ(error.Result(), E_NOTIMPL);
        EXPECT_EQ(error.Description(), L"nothing to say");
    }
    // A null Ptr throws on access, so AddRef is never reached.
    EXPECT_THROW(com::Ptr<IDtmInformation>()->AddRef(), com::Error);
}

TEST(ComVariant, ConvertsWithoutRegardToTheLocale)
{
    ::SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));
    // German conversion would give "12,5".
    EXPECT_EQ(com::Variant(12.5).Str(), L"12.5");
    EXPECT_THROW(com::Variant(L"twelve").As(VT_I4), com::Error);
}

} // namespace
