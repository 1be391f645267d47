/*
 * Recognises mass property names and writes their texts to the table as standard properties in
 * model units. The method is static and takes all it needs as arguments, so the scene graph
 * converter, which derives from the class, and the meta data provider, which does not, use the
 * same rules. Two answers come back: the result says whether the name was recognised, theIsAdded
 * whether a value was stored, and callers weigh them differently.
 */
#include <JTModelXDEG_PropertyConverter.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTBase_Tools.hxx>

#include <Base_Helper.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTableHelper.hxx>

#include <Bnd_Box.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

bool JTModelXDEG_PropertyConverter::AddMassProperty (const TCollection_ExtendedString& theName,
                                                     const TCollection_ExtendedString& theText,
                                                     double                            theUnitCoef,
                                                     bool                              theWithBox,
                                                     ModelData_PropertyTable&          theTable,
                                                     bool&                             theIsAdded)
{
    theIsAdded = false;
    const double f = theUnitCoef;
    if (theName.IsEqual (JTBase_PropertyHelper::CAD_SURFACE_AREAString()) || theName.IsEqual (JTBase_PropertyHelper::CAD_VOLUMEString())) {
        double aValue = 0.;
        if (Base_Helper::Convert (theText, aValue)) {
            const bool isArea = theName.IsEqual (JTBase_PropertyHelper::CAD_SURFACE_AREAString());
            // The factor is one of length, so an area takes its square and a volume its cube: with
            // a factor of 0.001, a volume of 2000000 is stored as 0.002.
            theTable.Add (isArea ? ModelData_PropertyTable::SurfaceAreaPropertyName() : ModelData_PropertyTable::VolumePropertyName(),
                          isArea ? aValue * f * f : aValue * f * f * f);
            theIsAdded = true;
        }
        // A text that does not convert still returns true, with theIsAdded left false.
        return true;
    }
    if (theName.IsEqual (JTBase_PropertyHelper::CAD_CENTER_OF_GRAVITYString())) {
        gp_XYZ aPoint;
        if (Base_Helper::Convert (theText, aPoint)) {
            theTable.Add (ModelData_PropertyTable::CentroidPropertyName(), ModelData_Point (aPoint.X() * f, aPoint.Y() * f, aPoint.Z() * f));
            theIsAdded = true;
        }
        return true;
    }
    if (theWithBox) {
        const Base_UTF16String aName (theName);
        // Either name is accepted, but the box is always stored under BoundingBoxPropertyName().
        if (aName == ModelData_PropertyTable::BoundingBoxPropertyName() || aName == ModelData_PropertyTableHelper::BoundingBoxPropertyNameV2()) {
            const std::string aText   = JTBase_Tools::ToUTF8 (theText);
            const char*       aCursor = aText.c_str();
            Bnd_Box           aBox;
            // A void box has no corners to scale, so it is recognised but not added.
            if (Base_Helper::Convert (aCursor, aBox) && !aBox.IsVoid()) {
                ModelData_Box aModelBox (aBox);
                aModelBox *= f;
                theTable.Add (ModelData_PropertyTable::BoundingBoxPropertyName(), aModelBox);
                theIsAdded = true;
            }
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
