#ifndef _FBXBase_GlobalSettings_HeaderFile
#define _FBXBase_GlobalSettings_HeaderFile

#include <FBXBase_AxisSystem.hxx>
#include <FBXBase_PropertySet.hxx>

namespace velto {
namespace internal {

//! The scene's global settings: axis system, units and whatever else the
//! file's GlobalSettings block holds (kept and written back). Missing
//! values take the "FbxGlobalSettings" defaults.
class VELTO_EXPORT FBXBase_GlobalSettings
{
public:
    const FBXBase_PropertySet& Properties() const { return myProperties; }
    FBXBase_PropertySet&       Properties() { return myProperties; }

    //! Own value, else the default; null for a name without either.
    const FBXBase_Property* FindProperty (const std::string& theName) const;

    //! The axis system the six axis properties give.
    FBXBase_AxisSystem GetAxisSystem() const;
    void               SetAxisSystem (const FBXBase_AxisSystem& theSystem);

    //! Centimetres per scene unit ("UnitScaleFactor"; 1 when missing).
    double UnitScaleFactor() const;
    bool   HasUnitScaleFactor() const { return myProperties.Find ("UnitScaleFactor") != nullptr; }
    void   SetUnitScaleFactor (double theFactor);

    //! Centimetres per unit of the application that made the file
    //! ("OriginalUnitScaleFactor"; 1 when missing).
    double OriginalUnitScaleFactor() const;
    bool   HasOriginalUnitScaleFactor() const { return myProperties.Find ("OriginalUnitScaleFactor") != nullptr; }
    void   SetOriginalUnitScaleFactor (double theFactor);

private:
    void SetInt (const char* theName, int64_t theValue);
    void SetDouble (const char* theName, double theValue);

    FBXBase_PropertySet myProperties;
};

} // namespace internal
} // namespace velto

#endif
