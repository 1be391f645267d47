#include <ModelData_BaseObjectImpl.hxx>

#include <Base_Tools.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_GuidDatum.hxx>
#include <ModelData_UTF16StringDatum.hxx>

#include <algorithm>

namespace velto {
namespace internal {

ModelData_BaseObjectImpl::ModelData_BaseObjectImpl (const ModelData_BaseObjectImpl& theOther)
    : Base_HandledObject(),
      myAttributes (theOther.myAttributes)
{
}

ModelData_Datum* ModelData_BaseObjectImpl::FindFirst (const Standard_GUID& theGuid) const
{
    for (const DatumPtr& aDatum : myAttributes) {
        const Standard_GUID& aKey = aDatum->TypeGuid();
        // The kinds' GUIDs are function-local statics, so the address test
        // settles nearly every lookup without comparing 16 bytes.
        if (&aKey == &theGuid || aKey.IsSame (theGuid)) {
            return aDatum.get();
        }
    }
    return nullptr;
}

bool ModelData_BaseObjectImpl::FindAttribute (const Standard_GUID& theGuid, DatumPtr& theDatum) const
{
    if (ModelData_Datum* aDatum = FindFirst (theGuid)) {
        theDatum = aDatum;
        return true;
    }
    return false;
}

bool ModelData_BaseObjectImpl::AddAttribute (const DatumPtr& theDatum)
{
    if (!theDatum) {
        return false;
    }
    myAttributes.push_back (theDatum);
    return true;
}

void ModelData_BaseObjectImpl::RemoveAttributes (const Standard_GUID& theGuid)
{
    myAttributes.erase (std::remove_if (myAttributes.begin(), myAttributes.end(),
                                        [&theGuid] (const DatumPtr& theDatum) {
                                            const Standard_GUID& aKey = theDatum->TypeGuid();
                                            return &aKey == &theGuid || aKey.IsSame (theGuid);
                                        }),
                        myAttributes.end());
}

Base_UTF16String ModelData_BaseObjectImpl::Name() const
{
    if (const ModelData_UTF16StringDatum* aDatum = FindDatum<ModelData_UTF16StringDatum>()) {
        return aDatum->Value();
    }
    return Base_UTF16String();
}

void ModelData_BaseObjectImpl::SetName (const Base_UTF16String& theName)
{
    if (ModelData_UTF16StringDatum* aDatum = FindDatum<ModelData_UTF16StringDatum>()) {
        if (theName.IsEmpty()) {
            RemoveAttribute<ModelData_UTF16StringDatum>();
        } else {
            // Written in place: objects that share the datum see the change.
            aDatum->SetValue (theName);
        }
    } else if (!theName.IsEmpty()) {
        myAttributes.push_back (DatumPtr (new ModelData_UTF16StringDatum (theName)));
    }
}

boost::uuids::uuid ModelData_BaseObjectImpl::Guid() const
{
    if (const ModelData_GuidDatum* aDatum = FindDatum<ModelData_GuidDatum>()) {
        return aDatum->Value();
    }
    return boost::uuids::uuid(); // nil
}

void ModelData_BaseObjectImpl::SetGuid (const boost::uuids::uuid& theGuid)
{
    if (ModelData_GuidDatum* aDatum = FindDatum<ModelData_GuidDatum>()) {
        if (theGuid.is_nil()) {
            RemoveAttribute<ModelData_GuidDatum>();
        } else {
            aDatum->SetValue (theGuid);
        }
    } else if (!theGuid.is_nil()) {
        myAttributes.push_back (DatumPtr (new ModelData_GuidDatum (theGuid)));
    }
}

void ModelData_BaseObjectImpl::AddGuid()
{
    myAttributes.push_back (DatumPtr (new ModelData_GuidDatum (Base_Tools::GenerateGUID())));
}

ModelData_Appearance ModelData_BaseObjectImpl::Appearance() const
{
    if (const ModelData_AppearanceDatum* aDatum = FindDatum<ModelData_AppearanceDatum>()) {
        return aDatum->Value();
    }
    return ModelData_Appearance();
}

void ModelData_BaseObjectImpl::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (ModelData_AppearanceDatum* aDatum = FindDatum<ModelData_AppearanceDatum>()) {
        if (theAppearance.IsNull()) {
            RemoveAttribute<ModelData_AppearanceDatum>();
        } else if (aDatum->Value().Impl() != theAppearance.Impl()) {
            aDatum->SetValue (theAppearance);
        }
    } else if (!theAppearance.IsNull()) {
        myAttributes.push_back (DatumPtr (new ModelData_AppearanceDatum (theAppearance)));
    }
}

} // namespace internal
} // namespace velto
