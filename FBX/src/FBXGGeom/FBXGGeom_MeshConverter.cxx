/*
 * Builds a triangle set from an FBX mesh by first settling which polygons are kept and then
 * passing each per-corner list through the same steps. Convert checks the polygon list, drops
 * short polygons, reverses corners under a mirroring scale, and adds coordinates before normals,
 * colours and texture coordinates. CornerIndices turns the mapping of a layer element into one
 * value index per corner of the whole mesh, which Convert then cuts down to the kept polygons.
 * Problems are collected along the way and logged together; a failing attribute is left out, while
 * bad points or corners lose the mesh.
 */
#include <FBXGGeom_MeshConverter.hxx>

#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_ShortPolygons.hxx>
#include <FBXBase_LayerElementMaterial.hxx>
#include <FBXBase_LayerElementNormal.hxx>
#include <FBXBase_LayerElementUV.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXModelG_MaterialConverter.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <sstream>
#include <string>

namespace velto {
namespace internal {

namespace FBXGGeom_MeshConverterTools {

//! The corners of the polygons kept (three corners or more), in order.
void KeepCorners (const std::vector<int>& theAll, const std::vector<char>& theKept, const std::vector<int>& theSizes,
                  std::vector<int>& theOut)
{
    // theOut may be the same vector as theAll, and then the list is compacted in place; clearing
    // it here would destroy the input. theAll must hold as many entries as theSizes add up to.
    if (theOut.data() != theAll.data()) {
        theOut.clear();
        theOut.reserve (theAll.size());
    }
    size_t aFrom = 0;
    size_t aTo   = 0;
    for (size_t p = 0; p < theSizes.size(); ++p) {
        const size_t aSize = static_cast<size_t> (theSizes[p]);
        if (theKept[p]) {
            if (theOut.data() == theAll.data()) {
                for (size_t k = 0; k < aSize; ++k) {
                    // The write position never passes the read position, so copying forwards
                    // overwrites no entry still to be read. With sizes 3, 2, 3 and the middle
                    // polygon dropped, entries 5 to 7 move to 3 to 5 and the list is cut to 6.
                    theOut[aTo + k] = theAll[aFrom + k];
                }
            } else {
                theOut.insert (theOut.end(), theAll.begin() + static_cast<std::ptrdiff_t> (aFrom),
                               theAll.begin() + static_cast<std::ptrdiff_t> (aFrom + aSize));
            }
            aTo += aSize;
        }
        // The read position moves past dropped polygons as well, since their corners are still in
        // theAll.
        aFrom += aSize;
    }
    if (theOut.data() == theAll.data()) {
        theOut.resize (aTo);
    }
}

const char* MappingName (int theMode)
{
    switch (theMode) {
        case FBXBase_LayerElement::eByControlPoint: return "by control point";
        case FBXBase_LayerElement::eByPolygonVertex: return "by polygon corner";
        case FBXBase_LayerElement::eByPolygon: return "by polygon";
        case FBXBase_LayerElement::eByEdge: return "by edge";
        case FBXBase_LayerElement::eAllSame: return "all same";
        default: return "by nothing";
    }
}

} // namespace FBXGGeom_MeshConverterTools

// Works in two passes over the mapping: the first finds how many places it addresses and refuses
// an index array shorter than that, the second fills one index per corner. The second pass stops
// at the first bad value, and k, the number of corners filled, tells the end of the method whether
// all were reached. theIndices is emptied again on that failure.
bool FBXGGeom_MeshConverter::CornerIndices (const FBXBase_LayerElement& theElement,
                                            const FBXBase_Mesh&         theMesh,
                                            size_t                      theValueCount,
                                            std::vector<int>&           theIndices,
                                            std::string&                theReason)
{
    theIndices.clear();
    const std::vector<int>& aCorners   = theMesh.GetPolygonVertices();
    const size_t            aCornerNb  = aCorners.size();
    const size_t            aPolygonNb = static_cast<size_t> (std::max (theMesh.GetPolygonCount(), 0));
    const bool              isDirect   = theElement.GetReferenceMode() == FBXBase_LayerElement::eDirect;
    const std::vector<int>& anArray    = theElement.IndexArray();
    const int               aMapping   = theElement.GetMappingMode();
    std::ostringstream      aReason;
    aReason << "mapped " << FBXGGeom_MeshConverterTools::MappingName (aMapping) << ", ";

    // Places the mapping reaches; an indexed element needs an entry for each.
    size_t aPlaces = 0;
    switch (aMapping) {
        case FBXBase_LayerElement::eByControlPoint:
            aPlaces = static_cast<size_t> (std::max (theMesh.GetControlPointsCount(), 0));
            break;
        case FBXBase_LayerElement::eByPolygonVertex: aPlaces = aCornerNb; break;
        case FBXBase_LayerElement::eByPolygon: aPlaces = aPolygonNb; break;
        case FBXBase_LayerElement::eAllSame: aPlaces = 1; break;
        case FBXBase_LayerElement::eByEdge:
            // A value per edge belongs to no corner in particular.
            theReason = aReason.str() + "which names no value per corner";
            return false;
        default: return true;
    }
    // Only a shortage is refused; surplus entries are ignored. A direct element has no need of the
    // array, because place i simply uses value i.
    if (!isDirect && anArray.size() < aPlaces) {
        aReason << "has " << anArray.size() << " indices for " << aPlaces << " places";
        theReason = aReason.str();
        return false;
    }
    // The value of place i.
    const auto aValue = [&] (size_t thePlace) -> long long {
        return isDirect ? static_cast<long long> (thePlace) : static_cast<long long> (anArray[thePlace]);
    };
    theIndices.resize (aCornerNb);
    size_t k = 0;
    switch (aMapping) {
        case FBXBase_LayerElement::eByControlPoint:
            for (; k < aCornerNb; ++k) {
                const int aPoint = aCorners[k];
                // The control point number is the place here, so it must be checked before it is
                // used to read the index array.
                if (aPoint < 0 || static_cast<size_t> (aPoint) >= aPlaces) {
                    break;
                }
                const long long anIndex = aValue (static_cast<size_t> (aPoint));
                if (anIndex < 0 || static_cast<unsigned long long> (anIndex) >= theValueCount) {
                    break;
                }
                theIndices[k] = static_cast<int> (anIndex);
            }
            break;
        case FBXBase_LayerElement::eByPolygonVertex:
            for (; k < aCornerNb; ++k) {
                const long long anIndex = aValue (k);
                if (anIndex < 0 || static_cast<unsigned long long> (anIndex) >= theValueCount) {
                    break;
                }
                theIndices[k] = static_cast<int> (anIndex);
            }
            break;
        case FBXBase_LayerElement::eByPolygon:
            // The value of a polygon is repeated for each of its corners: sizes 3 and 4 with
            // indices 5 and 2 give 5 5 5 2 2 2 2.
            for (size_t p = 0; p < aPolygonNb; ++p) {
                const long long anIndex = aValue (p);
                if (anIndex < 0 || static_cast<unsigned long long> (anIndex) >= theValueCount) {
                    break;
                }
                const int aSize = theMesh.GetPolygonSize (static_cast<int> (p));
                // k never exceeds aCornerNb, so the subtraction cannot wrap, and a size larger
                // than what remains is stopped before it writes past the list.
                if (aSize < 0 || static_cast<size_t> (aSize) > aCornerNb - k) {
                    break;
                }
                for (int c = 0; c < aSize; ++c) {
                    theIndices[k++] = static_cast<int> (anIndex);
                }
            }
            break;
        default: {
            // One value serves the whole mesh. If it is out of range, k stays 0 and the check
            // after the switch refuses the element.
            const long long anIndex = aValue (0);
            if (anIndex >= 0 && static_cast<unsigned long long> (anIndex) < theValueCount) {
                for (; k < aCornerNb; ++k) {
                    theIndices[k] = static_cast<int> (anIndex);
                }
            }
            break;
        }
    }
    if (k != aCornerNb) {
        aReason << "names a value outside the " << theValueCount << " it has";
        theReason = aReason.str();
        theIndices.clear();
        return false;
    }
    return true;
}

// The order of the steps matters: the polygon sizes are verified before any list is cut by them,
// and the kept sizes are complete before any list is turned. Each list added to the set is
// described by the same aKeptSizes, so coordinates and attributes agree corner by corner.
ModelData_IndexedTriangleSet FBXGGeom_MeshConverter::Convert (const FBXBase_Mesh&  theMesh,
                                                              const ModelData_XYZ& theScale,
                                                              double               theFactor)
{
    ModelData_IndexedTriangleSet aSet;
    const int                    aPointNb = theMesh.GetControlPointsCount();
    const std::vector<int>&      aCorners = theMesh.GetPolygonVertices();
    if (aPointNb <= 0 || aCorners.empty()) {
        return aSet;
    }
    std::vector<std::string> aProblems;

    // Polygons of fewer than three corners would make the set refuse every
    // list: they go, and their corners with them.
    const int         aPolygonNb = theMesh.GetPolygonCount();
    std::vector<int>  aSizes (static_cast<size_t> (aPolygonNb));
    std::vector<char> aKept (static_cast<size_t> (aPolygonNb));
    std::vector<int>  aKeptSizes;
    aKeptSizes.reserve (aSizes.size());
    bool               isAllKept = true;
    size_t             aSum      = 0;
    Base_ShortPolygons aShort;
    for (int p = 0; p < aPolygonNb; ++p) {
        const int aSize = theMesh.GetPolygonSize (p);
        if (aSize < 0) {
            // One more than the corner count can never equal it, so a negative size is sure to
            // fail the comparison after the loop.
            aSum = aCorners.size() + 1;
            break;
        }
        aShort.Add (static_cast<size_t> (aSize), theMesh.GetPolygonVertex (p, 0), theMesh.GetPolygonVertex (p, aSize - 1));
        aSum += static_cast<size_t> (aSize);
        aSizes[static_cast<size_t> (p)]  = aSize;
        aKept[static_cast<size_t> (p)]   = aSize >= 3;
        isAllKept                        = isAllKept && aSize >= 3;
        if (aSize >= 3) {
            aKeptSizes.push_back (aSize);
        }
    }
    // The sizes must cover the corner list exactly, because the lists are later split into
    // polygons only by stepping through these sizes.
    if (aSum != aCorners.size()) {
        VELTO_LOG_ERROR ("FBX: mesh \"" << theMesh.Name() << "\": its polygon list is inconsistent; the mesh is left out");
        return aSet;
    }
    if (!isAllKept) {
        aProblems.push_back (aShort.Text());
    }
    // A scale of negative product mirrors the points: each polygon's
    // corners (and everything given per corner) go the other way round, or
    // the mesh faces inward.
    const bool   isMirror     = theScale.X() * theScale.Y() * theScale.Z() < 0.0;
    const size_t aKeptCorners = std::accumulate (aKeptSizes.begin(), aKeptSizes.end(), size_t (0));
    const auto aTurn    = [&] (std::vector<int>& theList) {
        // The stepping below needs one entry per kept corner, so a list of another length is left
        // as it is.
        if (!isMirror || theList.size() != aKeptCorners) {
            return;
        }
        size_t aFrom = 0;
        for (const int aSize : aKeptSizes) {
            // The first corner stays in place and the rest are reversed: 0 1 2 3 becomes 0 3 2 1.
            // Coordinates and attributes must be turned by this same rule, or values would land on
            // the wrong corners.
            std::reverse (theList.begin() + static_cast<std::ptrdiff_t> (aFrom + 1),
                          theList.begin() + static_cast<std::ptrdiff_t> (aFrom + static_cast<size_t> (aSize)));
            aFrom += static_cast<size_t> (aSize);
        }
    };
    // Dropping comes before turning, since aTurn steps through the list by the sizes of the kept
    // polygons alone.
    const auto aKeep = [&] (std::vector<int>& theList) {
        if (!isAllKept) {
            FBXGGeom_MeshConverterTools::KeepCorners (theList, aKept, aSizes, theList);
        }
        aTurn (theList);
    };

    // theIsLost: the problems leave the mesh out, an ERROR (the run ends
    // with losses), as does a damaged polygon list; what only drops
    // polygons of no area or a mesh's attributes is a WARNING.
    const auto aWarn = [&] (bool theIsLost = false) {
        // Nothing is logged until this is called, so each return taken after a problem was
        // collected has to call it first.
        if (aProblems.empty()) {
            return;
        }
        // Damage found among the short polygons raises the message to an ERROR even when the
        // caller reports no loss.
        theIsLost = theIsLost || aShort.IsDamage();
        std::string aText;
        for (const std::string& aProblem : aProblems) {
            aText += (aText.empty() ? "" : "; ") + aProblem;
        }
        if (theIsLost) {
            VELTO_LOG_ERROR ("FBX: mesh \"" << theMesh.Name() << "\": " << aText);
        } else {
            VELTO_LOG_WARNING ("FBX: mesh \"" << theMesh.Name() << "\": " << aText);
        }
    };

    std::vector<int> aCoordinateIndices;
    FBXGGeom_MeshConverterTools::KeepCorners (aCorners, aKept, aSizes, aCoordinateIndices);
    aTurn (aCoordinateIndices);
    // Only the corners of kept polygons are checked, so a bad index in a dropped polygon does not
    // cost the mesh. The emptied list is what makes the next test leave.
    for (const int aCorner : aCoordinateIndices) {
        if (aCorner < 0 || aCorner >= aPointNb) {
            aProblems.push_back ("a polygon corner names a missing control point; the mesh is left out");
            aCoordinateIndices.clear();
            break;
        }
    }
    if (aKeptSizes.empty() || aCoordinateIndices.empty()) {
        // With no kept polygon there was nothing to draw, and the message stays a WARNING unless
        // the short polygons show damage. With kept polygons, an empty list means a bad corner,
        // which is a loss.
        aWarn (!aKeptSizes.empty());
        return aSet;
    }

    std::vector<ModelData_Point> aPoints (static_cast<size_t> (aPointNb));
    const std::vector<double>&   aCoordinates = theMesh.ControlPointCoordinates();
    const double aSX = theScale.X() * theFactor, aSY = theScale.Y() * theFactor, aSZ = theScale.Z() * theFactor;
    size_t       aNonFinite = 0;
    for (size_t i = 0; i < aPoints.size(); ++i) {
        aPoints[i] = ModelData_Point (aCoordinates[3 * i] * aSX, aCoordinates[3 * i + 1] * aSY, aCoordinates[3 * i + 2] * aSZ);
        // The scaled values are tested, so a coordinate that overflows in the multiplication
        // counts too. A point counts once however many of its coordinates fail, and points used by
        // no polygon are included.
        aNonFinite += std::isfinite (aPoints[i].X()) && std::isfinite (aPoints[i].Y()) && std::isfinite (aPoints[i].Z()) ? 0 : 1;
    }
    if (aNonFinite != 0) {
        // No writer may write them, and no place for them can be guessed.
        aProblems.push_back (std::to_string (aNonFinite) + " control point(s) are not finite numbers; the mesh is left out");
        aWarn (true);
        return aSet;
    }
    // Millimetres: a control point no model holds places no polygon a
    // mesher or a writer can use, which is lost content.
    for (const ModelData_Point& aPoint : aPoints) {
        for (int k = 0; k < 3; ++k) {
            // The test takes the coordinate divided by a thousand: 2500 is tested as 2.5.
            if (!Base_ModelSize::IsWithin (aPoint.Coord()[k] * 1e-3)) {
                // The problems gathered so far go out first, because the size error is logged on
                // its own and the method returns right after it.
                aWarn();
                VELTO_LOG_ERROR (Base_ModelSize::Beyond ("FBX: mesh \"" + std::string (theMesh.Name()) + "\"", "control point coordinate in millimetres",
                                                         aPoint.Coord()[k], Base_ModelSize::ShapeLeftOut));
                return aSet;
            }
        }
    }
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), aCoordinateIndices.data(), aKeptSizes.data(), aKeptSizes.size());
    // Swapping with an empty vector gives up the buffer now, where clear() would keep its capacity
    // until the method ends.
    std::vector<ModelData_Point>().swap (aPoints);

    std::vector<int> anIndices;
    std::string      aReason;
    const auto       anElement = [&] (const FBXBase_LayerElement& theElement, size_t theValueCount, const char* theWhat) {
        // The indices come back for all polygons of the mesh, so they still need aKeep before they
        // match aKeptSizes. anIndices and aReason are shared by the elements and overwritten by
        // each call, so a list must be added to the set before the next element is read.
        if (!CornerIndices (theElement, theMesh, theValueCount, anIndices, aReason)) {
            aProblems.push_back (std::string (theWhat) + " left out: the element is " + aReason);
            return false;
        }
        aKeep (anIndices);
        // An element that maps nothing is not a problem to report, but there is nothing to add for
        // it either.
        return !anIndices.empty();
    };

    // Normals and texture coordinates of values that are not finite are
    // left out: no writer can write them, and the shape is whole without.
    const auto isFinite = [] (const std::vector<double>& theValues, size_t theCount) {
        return std::all_of (theValues.begin(), theValues.begin() + static_cast<std::ptrdiff_t> (std::min (theValues.size(), theCount)),
                            [] (double theValue) { return std::isfinite (theValue); });
    };
    if (const FBXBase_LayerElementNormal* aNormals = theMesh.GetElementNormal()) {
        const size_t aCount = aNormals->DirectCount();
        const std::vector<double>& aDirect = aNormals->DirectArray();
        // One bad value drops all normals, even if no corner refers to it.
        if (!isFinite (aDirect, 3 * aCount)) {
            aProblems.push_back ("normals left out: some are not finite numbers");
        } else if (anElement (*aNormals, aCount, "normals")) {
            std::vector<ModelData_BaseVector<float> > aValues (aCount);
            size_t                                    aNbLarge = 0;
            for (size_t i = 0; i < aCount; ++i) {
                // Held in floats: a normal of larger values keeps its
                // direction, brought into their range, as the OBJ reader
                // reads one.
                const double aLargest = std::max ({ std::abs (aDirect[3 * i]), std::abs (aDirect[3 * i + 1]), std::abs (aDirect[3 * i + 2]) });
                const bool   isLarge  = aLargest > static_cast<double> (std::numeric_limits<float>::max());
                const double aFactor  = isLarge ? 1. / aLargest : 1.;
                aNbLarge += isLarge ? 1 : 0;
                // The scale's signs turn the normals with the points.
                aValues[i] = ModelData_BaseVector<float> (static_cast<float> (std::copysign (aFactor, theScale.X()) * aDirect[3 * i]),
                                                          static_cast<float> (std::copysign (aFactor, theScale.Y()) * aDirect[3 * i + 1]),
                                                          static_cast<float> (std::copysign (aFactor, theScale.Z()) * aDirect[3 * i + 2]));
            }
            if (aNbLarge > 0) {
                // This is only a note in the log; the normals are still added.
                aProblems.push_back (std::to_string (aNbLarge) + " normal(s) too large for single precision, held by their direction");
            }
            aSet.AddNormals (aValues.data(), aValues.size(), anIndices.data(), aKeptSizes.data(), aKeptSizes.size());
        }
    }

    if (const FBXBase_LayerElementMaterial* aMaterials = theMesh.GetElementMaterial()) {
        // One material gives the node's appearance, not colours.
        if (aMaterials->DirectArray().size() >= 2) {
            const std::vector<ModelData_Color> aColors = FBXModelG_MaterialConverter::ConvertLayerElement (aMaterials->DirectArray());
            // There is one colour per listed material, so the material indices of the element can
            // address the colours directly.
            if (!aColors.empty() && anElement (*aMaterials, aColors.size(), "per-polygon colours")) {
                aSet.AddColors (aColors.data(), aColors.size(), anIndices.data(), aKeptSizes.data(), aKeptSizes.size());
            }
        }
    }

    if (const FBXBase_LayerElementUV* anUVs = theMesh.GetElementUV()) {
        const size_t aCount = anUVs->DirectCount();
        if (!isFinite (anUVs->DirectArray(), 2 * aCount)) {
            aProblems.push_back ("texture coordinates left out: some are not finite numbers");
        } else if (anElement (*anUVs, aCount, "texture coordinates")) {
            std::vector<ModelData_Point2d> aValues (aCount);
            const std::vector<double>&     aDirect = anUVs->DirectArray();
            for (size_t i = 0; i < aCount; ++i) {
                // Texture coordinates are pairs and take neither the scale nor the length factor.
                aValues[i] = ModelData_Point2d (aDirect[2 * i], aDirect[2 * i + 1]);
            }
            aSet.AddUVCoordinates (aValues.data(), aValues.size(), anIndices.data(), aKeptSizes.data(), aKeptSizes.size());
        }
    }
    // Reached only when the mesh is kept, so the attributes left out are reported together in one
    // message.
    aWarn();
    return aSet;
}

} // namespace internal
} // namespace velto
