#include <GLTFModelWG_ITSConverter.hxx>

#include <Base_Logger.hxx>
#include <GLTFBase_BufferBuilder.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <X3DExp_IndexedFaceSetFlattener.hxx>
#include <X3DExp_PointSharer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <gp_XYZ.hxx>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! A float accessor with its per-component bounds; an empty array gives no
//! accessor and an empty id.
bool GLTFModelWG_WriteFloats (GLTFBase_BufferBuilder& theBuilder, const std::vector<float>& theValues,
                              GLTFBase_AccessorType theType, std::string& theId)
{
    theId.clear();
    if (theValues.empty()) {
        return true;
    }
    const size_t          c = GLTFBase_Document::ComponentCount (theType);
    GLTFBase_AccessorDesc aDesc;
    aDesc.myType          = theType;
    aDesc.myComponentType = GLTFBase_ComponentType::Float;
    aDesc.myMin.assign (c, std::numeric_limits<float>::max());
    aDesc.myMax.assign (c, -std::numeric_limits<float>::max());
    for (size_t j = 0; j < theValues.size(); ++j) {
        const float v = theValues[j];
        const size_t k = j % c;
        if (!(aDesc.myMin[k] < v)) {
            aDesc.myMin[k] = v;
        }
        if (!(v < aDesc.myMax[k])) {
            aDesc.myMax[k] = v;
        }
    }
    return theBuilder.AddBufferView (GLTFBase_BufferViewTarget::ArrayBuffer)
        && theBuilder.AddAccessor (theValues.data(), theValues.size(), theValues.size() / c, aDesc, theId);
}

//! False, with a WARNING, when a coordinate does not give a finite float:
//! the set is then left out before anything of it is written.
bool GLTFModelWG_CheckCoordinates (const X3DGeometry3D_IndexedFaceSet& theFaceSet, double theScale)
{
    for (int i = 0, n = theFaceSet.NumberOfVertices(); i < n; ++i) {
        const ModelData_Point& aPoint = theFaceSet.Coordinate (i);
        for (const double aValue : { aPoint.X(), aPoint.Y(), aPoint.Z() }) {
            if (!std::isfinite (static_cast<float> (aValue / theScale))) {
                VELTO_LOG_WARNING ("glTF writer: a triangle set with a coordinate that is not a finite number is left out");
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::shared_ptr<GLTFModelWG_AccessorIndices> GLTFModelWG_ITSConverter::Convert (const ModelData_IndexedTriangleSet& theSet,
                                                                                GLTFBase_BufferBuilder&             theBuilder,
                                                                                double                              theScale,
                                                                                size_t&                             theNbNoArea)
{
    if (theSet.IsNull() || theSet.NumberOfVertices() < 1) {
        return nullptr;
    }
    const auto* anImpl = static_cast<const ModelData_IndexedTriangleSetImpl*> (theSet.Impl());
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = anImpl->X3DIFS();
    if (aFaceSet->NumberOfFaces() == 0) {
        VELTO_LOG_WARNING ("glTF writer: a triangle set with " << theSet.NumberOfVertices()
                                                              << " vertices but no triangles is left out");
        return nullptr;
    }
    if (!aFaceSet->HasValidIndices()) {
        VELTO_LOG_WARNING ("glTF writer: a triangle set whose indices leave its arrays is left out");
        return nullptr;
    }
    // Corners at one point with the same values are one vertex, as readers
    // expect of a mesh (an STL's triangles give three points each).
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShared = X3DExp_PointSharer::Share (*aFaceSet);
    if (!aShared.IsNull()) {
        aFaceSet = aShared;
    }
    if (!aFaceSet->IsFlattened()) {
        aFaceSet = X3DExp_IndexedFaceSetFlattener::Flatten (*aFaceSet, false);
    }
    if (aFaceSet.IsNull() || aFaceSet->CoordIndex().IsNull()) {
        return nullptr;
    }
    const int aNbCoords = aFaceSet->NumberOfVertices();
    const int aNbFaces  = aFaceSet->NumberOfFaces();

    // The index list goes out first, piece by piece: no copy of it is held
    // while the vertex arrays are built.
    const auto             anIndices   = std::make_shared<GLTFModelWG_AccessorIndices>();
    const X3DBase_MFInt32& aCoordIndex = *aFaceSet->CoordIndex();
    if (aCoordIndex.size() < static_cast<size_t> (aNbFaces) * 3) {
        return nullptr;
    }
    if (!GLTFModelWG_CheckCoordinates (*aFaceSet, theScale)) {
        return nullptr;
    }
    // A triangle of no area (a corner repeated, three points on a line)
    // shows nothing and has no normal; other readers of the file take it
    // for damage. Only where there are such is a list of the others made.
    std::vector<int> aKept;
    bool             isFiltered = false;
    const auto       aPoint     = [&] (int theIndex) {
        const ModelData_Point& aCoordinate = aFaceSet->Coordinate (theIndex);
        return gp_XYZ (aCoordinate.X(), aCoordinate.Y(), aCoordinate.Z()) / theScale;
    };
    for (int f = 0; f < aNbFaces; ++f) {
        const int*   aCorners = &aCoordIndex[static_cast<size_t> (f) * 3];
        const gp_XYZ aFirst   = aPoint (aCorners[0]);
        const double anArea   = (aPoint (aCorners[1]) - aFirst).Crossed (aPoint (aCorners[2]) - aFirst).Modulus();
        if (!(anArea > DBL_MIN)) {
            ++theNbNoArea;
            if (!isFiltered) {
                isFiltered = true;
                aKept.assign (&aCoordIndex[0], aCorners);
            }
        } else if (isFiltered) {
            aKept.insert (aKept.end(), aCorners, aCorners + 3);
        }
    }
    const int*   anIndexData = isFiltered ? aKept.data() : &aCoordIndex[0];
    const size_t aNbIndices  = isFiltered ? aKept.size() : static_cast<size_t> (aNbFaces) * 3;
    if (aNbIndices == 0) {
        return nullptr;
    }
    if (!theBuilder.AddBufferView (GLTFBase_BufferViewTarget::ElementArrayBuffer)
        || !theBuilder.AddIndexAccessor (anIndexData, aNbIndices, anIndices->myIndices)) {
        return nullptr;
    }

    std::vector<float> aPositions;
    aPositions.reserve (static_cast<size_t> (aNbCoords) * 3);
    for (int i = 0; i < aNbCoords; ++i) {
        const ModelData_Point& aPoint = aFaceSet->Coordinate (i);
        const double           aXYZ[3] = { aPoint.X() / theScale, aPoint.Y() / theScale, aPoint.Z() / theScale };
        for (const double aValue : aXYZ) {
            aPositions.push_back (static_cast<float> (aValue));
        }
    }

    // After single-indexing there is one normal and one colour per
    // coordinate; a shorter list cannot be read so and is left out.
    std::vector<float> aNormals;
    if (aFaceSet->HasNormals() && aFaceSet->NumberOfNormals() >= aNbCoords) {
        aNormals.reserve (static_cast<size_t> (aNbCoords) * 3);
        for (int i = 0; i < aNbCoords; ++i) {
            const ModelData_BaseVector<float>& aNormal = aFaceSet->Normal (i);
            const double aLength = std::sqrt (double (aNormal.X()) * aNormal.X() + double (aNormal.Y()) * aNormal.Y()
                                              + double (aNormal.Z()) * aNormal.Z());
            // glTF normals are unit vectors; one that has no direction makes
            // the whole attribute invalid.
            if (!(aLength > 1.e-12) || !std::isfinite (aLength)) {
                VELTO_LOG_WARNING ("glTF writer: the normals of a triangle set are left out: one has no direction");
                aNormals.clear();
                break;
            }
            aNormals.push_back (static_cast<float> (aNormal.X() / aLength));
            aNormals.push_back (static_cast<float> (aNormal.Y() / aLength));
            aNormals.push_back (static_cast<float> (aNormal.Z() / aLength));
        }
    }
    std::vector<float> aColors;
    if (aFaceSet->HasColors() && aFaceSet->NumberOfColors() >= aNbCoords) {
        aColors.reserve (static_cast<size_t> (aNbCoords) * 4);
        for (int i = 0; i < aNbCoords; ++i) {
            const ModelData_Color& aColor = aFaceSet->Color (i);
            aColors.push_back (aColor.R());
            aColors.push_back (aColor.G());
            aColors.push_back (aColor.B());
            aColors.push_back (aColor.A());
        }
    }

    if (!GLTFModelWG_WriteFloats (theBuilder, aPositions, GLTFBase_AccessorType::Vec3, anIndices->myPositions)
        || !GLTFModelWG_WriteFloats (theBuilder, aNormals, GLTFBase_AccessorType::Vec3, anIndices->myNormals)
        || !GLTFModelWG_WriteFloats (theBuilder, aColors, GLTFBase_AccessorType::Vec4, anIndices->myColors)) {
        return nullptr;
    }
    return anIndices;
}

} // namespace internal
} // namespace velto
