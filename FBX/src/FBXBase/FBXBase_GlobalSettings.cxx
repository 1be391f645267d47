/*
 * Gives typed access to scene settings kept as named properties. Reads go through FindProperty,
 * which tries the scene's own set and then the "FbxGlobalSettings" template. Writes go through
 * SetInt and SetDouble, which put the value in the own set, so the template stays as it is and
 * later reads find the new value first.
 */
#include <FBXBase_GlobalSettings.hxx>

#include <FBXBase_PropertyDefaults.hxx>

namespace velto {
namespace internal {

const FBXBase_Property* FBXBase_GlobalSettings::FindProperty (const std::string& theName) const
{
    if (const FBXBase_Property* anOwn = myProperties.Find (theName)) {
        return anOwn;
    }
    const FBXBase_PropertySet* aDefaults = FBXBase_PropertyDefaults::Template ("FbxGlobalSettings");
    return aDefaults ? aDefaults->Find (theName) : nullptr;
}

FBXBase_AxisSystem FBXBase_GlobalSettings::GetAxisSystem() const
{
    // A name with neither own value nor default reads as 0, which as a sign is not the +1 or -1 a
    // valid system needs.
    const auto anInt = [this] (const char* theName) {
        const FBXBase_Property* aProperty = FindProperty (theName);
        return aProperty ? static_cast<int> (aProperty->Int()) : 0;
    };
    return FBXBase_AxisSystem (anInt ("UpAxis"), anInt ("UpAxisSign"), anInt ("FrontAxis"), anInt ("FrontAxisSign"),
                               anInt ("CoordAxis"), anInt ("CoordAxisSign"));
}

void FBXBase_GlobalSettings::SetAxisSystem (const FBXBase_AxisSystem& theSystem)
{
    SetInt ("UpAxis", theSystem.UpAxis());
    SetInt ("UpAxisSign", theSystem.UpSign());
    SetInt ("FrontAxis", theSystem.FrontAxis());
    SetInt ("FrontAxisSign", theSystem.FrontSign());
    SetInt ("CoordAxis", theSystem.CoordAxis());
    SetInt ("CoordAxisSign", theSystem.CoordSign());
}

// The result may come from the template, so it can differ from 1 even while HasUnitScaleFactor,
// which looks only at the own set, is false.
double FBXBase_GlobalSettings::UnitScaleFactor() const
{
    const FBXBase_Property* aProperty = FindProperty ("UnitScaleFactor");
    return aProperty ? aProperty->Double() : 1.0;
}

void FBXBase_GlobalSettings::SetUnitScaleFactor (double theFactor)
{
    SetDouble ("UnitScaleFactor", theFactor);
}

double FBXBase_GlobalSettings::OriginalUnitScaleFactor() const
{
    const FBXBase_Property* aProperty = FindProperty ("OriginalUnitScaleFactor");
    return aProperty ? aProperty->Double() : 1.0;
}

void FBXBase_GlobalSettings::SetOriginalUnitScaleFactor (double theFactor)
{
    SetDouble ("OriginalUnitScaleFactor", theFactor);
}

void FBXBase_GlobalSettings::SetInt (const char* theName, int64_t theValue)
{
    FBXBase_Property* aProperty = myProperties.Find (theName);
    if (!aProperty) {
        // The own set has just been searched in vain, so only the template can still answer. Its
        // entry is copied with its type and then given the new value.
        const FBXBase_Property* aDefault = FindProperty (theName);
        aProperty = &myProperties.Add (aDefault ? *aDefault : FBXBase_Property (theName, "int", "Integer", ""));
    }
    aProperty->SetInt (theValue);
}

void FBXBase_GlobalSettings::SetDouble (const char* theName, double theValue)
{
    FBXBase_Property* aProperty = myProperties.Find (theName);
    if (!aProperty) {
        const FBXBase_Property* aDefault = FindProperty (theName);
        aProperty = &myProperties.Add (aDefault ? *aDefault : FBXBase_Property (theName, "double", "Number", ""));
    }
    aProperty->SetDouble (theValue);
}

} // namespace internal
} // namespace velto
