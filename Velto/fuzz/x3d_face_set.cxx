// Face sets built from arbitrary index lists, as the X3D and VRML readers
// build them from files: the builder, the vertex-face mesh and its checks,
// hole closing, flattening, merging, face removal and bounds must either
// work or refuse the face set, never read outside its arrays.

#include <X3DExp_IndexedFaceSetFlattener.hxx>
#include <X3DExp_IndexedFaceSetMerger.hxx>
#include <X3DExp_NodeBoundingBoxCalculator.hxx>
#include <X3DGeometry3D_IndexedFaceSetBuilder.hxx>
#include <X3DGeometry3D_IndexedFaceSetHelper.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <Standard_Failure.hxx>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using velto::ModelData_Point;
using velto::internal::X3DGeometry3D_IndexedFaceSet;

void X3DFaceSetFuzz_Analyse (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet)
{
    velto::internal::X3DExp_NodeBoundingBoxCalculator aBox;
    theFaceSet->Accept (aBox);
    try {
        velto::internal::X3DExp_IndexedFaceSetFlattener::Flatten (*theFaceSet, true);
    } catch (const Standard_Failure&) {
        // refused: indices outside the arrays
    }
    try {
        velto::internal::X3DGeometry3D_VFMesh aMesh (theFaceSet, true, true);
        velto::internal::X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true);
        velto::internal::X3DGeometry3D_VFMeshHelper::CheckFaces (aMesh);
        bool isOk = false;
        velto::internal::X3DGeometry3D_VFMeshHelper::Close (aMesh, isOk);
        velto::internal::X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, false);
    } catch (const Standard_Failure&) {
    } catch (const std::out_of_range&) {
    }
    velto::internal::X3DExp_IndexedFaceSetMerger::FaceSetList aList;
    aList.push_back (theFaceSet);
    aList.push_back (theFaceSet);
    velto::internal::X3DExp_IndexedFaceSetMerger::Merge (aList, true);
    if (theFaceSet->HasValidIndices() && theFaceSet->NumberOfFaces() > 1) {
        velto::internal::X3DGeometry3D_IndexedFaceSetHelper::FaceSet aFaces;
        aFaces.insert (0);
        velto::internal::X3DGeometry3D_IndexedFaceSetHelper (theFaceSet).RemoveFaces (aFaces);
    }
    velto::internal::X3DExp_IndexedFaceSetMerger::Merge (boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet> (theFaceSet.get()), false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 4) {
        return 0;
    }
    // header: point count, normal count, colour count, flags
    const int aNbPoints  = theData[0] % 64;
    const int aNbNormals = theData[1] % 16;
    const int aNbColors  = theData[2] % 16;
    const uint8_t aFlags = theData[3];
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < aNbPoints; ++i) {
        aPoints.emplace_back (double (i % 5), double ((i * 7) % 3), double ((i * 13) % 4));
    }
    // the rest: an index list, a byte each, 255 read as -1, values shifted so
    // that some fall outside the points
    std::vector<int> anIndices;
    for (size_t i = 4; i < theSize; ++i) {
        anIndices.push_back (theData[i] == 255 ? -1 : static_cast<int> (theData[i]) - 2);
    }
    const std::vector<velto::internal::ModelData_BaseVector<float>> aNormals (static_cast<size_t> (aNbNormals),
                                                                             velto::internal::ModelData_BaseVector<float> (0.f, 0.f, 1.f));
    const std::vector<velto::ModelData_Color> aColors (static_cast<size_t> (aNbColors), velto::ModelData_Color (0.2f, 0.4f, 0.6f));

    velto::internal::X3DGeometry3D_IndexedFaceSetBuilder aBuilder;
    aBuilder.SetCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size(), (aFlags & 1) != 0);
    const size_t aHalf = anIndices.size() / 2;
    aBuilder.SetNormals (aNormals.data(), aNormals.size(), (aFlags & 2) != 0, anIndices.data() + aHalf, anIndices.size() - aHalf);
    aBuilder.SetColors (aColors.data(), aColors.size(), (aFlags & 4) != 0, (aFlags & 8) ? anIndices.data() : nullptr,
                        (aFlags & 8) ? aHalf : 0);
    X3DFaceSetFuzz_Analyse (aBuilder.Result());

    // the same list taken as triangles as it stands
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aRaw = new X3DGeometry3D_IndexedFaceSet();
    aRaw->AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size() / 3 * 3);
    aRaw->SetAttributes (new velto::internal::X3DBase_MFInt32 (static_cast<size_t> (aFlags % 8), 1));
    X3DFaceSetFuzz_Analyse (aRaw);
    return 0;
}
