/*
 * Turns an ElevationGrid into an X3DGeometry3D_IndexedFaceSet with one quadrilateral per grid
 * cell. The fields may come in any order, so they are first gathered into locals and checked
 * together once the body has been read. Points and indices are then built with the same numbering,
 * x running fastest, which is what ties each face to its corners.
 */
#include <VRMLRM_ElevationGridDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_SFBool.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <cmath>

namespace velto {
namespace internal {

void VRMLRM_ElevationGridDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    // Zero stands for a dimension not given, which the check below rejects.
    int             aNbX = 0, aNbZ = 0;
    double          aSpacingX = 1., aSpacingZ = 1.;
    X3DBase_SFBool  isCcw = true;
    X3DBase_MFFloat aHeights;
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "xDimension") {
            VRMLRM_ParserHelper::Parse (theView, aNbX);
        } else if (theName == "zDimension") {
            VRMLRM_ParserHelper::Parse (theView, aNbZ);
        } else if (theName == "xSpacing") {
            VRMLRM_ParserHelper::Parse (theView, aSpacingX);
        } else if (theName == "zSpacing") {
            VRMLRM_ParserHelper::Parse (theView, aSpacingZ);
        } else if (theName == "height") {
            VRMLRM_ParserHelper::Parse (theView, aHeights);
        } else if (theName == "ccw") {
            VRMLRM_ParserHelper::Parse (theView, isCcw);
        }
    });
    // The points come from the heights the file holds: a grid asking for
    // more is not read, whatever its dimensions say.
    const bool isValid = aNbX >= 2 && aNbZ >= 2 && std::isfinite (aSpacingX) && aSpacingX > 0. && std::isfinite (aSpacingZ)
                      && aSpacingZ > 0. && static_cast<size_t> (aNbX) <= aHeights.size() / static_cast<size_t> (aNbZ);
    // The division avoids a product that could overflow, and the earlier test of aNbZ keeps it
    // from dividing by zero. A 3 by 2 grid with 6 heights passes, as 3 <= 6 / 2; with 5 heights it
    // fails, as 5 / 2 gives 2. A rejected grid is counted as lost and theNode is left untouched.
    if (!isValid) {
        theContext.CountLost ("ElevationGrid");
        return;
    }
    const opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
    aPoints->reserve (static_cast<size_t> (aNbX) * aNbZ);
    for (int j = 0; j < aNbZ; ++j) {
        for (int i = 0; i < aNbX; ++i) {
            // Point (i, j) gets index j * aNbX + i, the same place its height has in the list;
            // heights beyond the grid are ignored.
            aPoints->push_back (ModelData_Point (i * aSpacingX, aHeights.Array()[static_cast<size_t> (j) * aNbX + i], j * aSpacingZ));
        }
    }
    // Seen from above (+y), a cell's corners (i, j), (i, j + 1), (i + 1, j + 1),
    // (i + 1, j) turn counter-clockwise.
    const opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
    // Five entries per cell: four corners and the closing -1.
    anIndices->reserve (static_cast<size_t> (aNbX - 1) * (aNbZ - 1) * 5);
    for (int j = 0; j + 1 < aNbZ; ++j) {
        for (int i = 0; i + 1 < aNbX; ++i) {
            // In a 3 by 2 grid, the cell i = 1, j = 0 gives 1, 4, 5, 2.
            const int aCorners[4] = { j * aNbX + i, (j + 1) * aNbX + i, (j + 1) * aNbX + i + 1, j * aNbX + i + 1 };
            for (const int aCorner : aCorners) {
                anIndices->push_back (aCorner);
            }
            anIndices->push_back (-1);
        }
    }
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
    aSet->SetCoord (aPoints);
    aSet->SetCoordIndex (anIndices);
    // The corner order stays the same for either value; the flag alone tells which side is the
    // front.
    aSet->SetCcw (isCcw);
    theNode = aSet;
}

} // namespace internal
} // namespace velto
