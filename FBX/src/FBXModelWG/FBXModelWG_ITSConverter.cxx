/*
 * Builds an FBX mesh from a triangle set: points and polygons first, then a layer element each for
 * normals, colours and texture coordinates where the set has them. Points at one place are merged
 * before anything is counted, and the counts and indices that follow are read from the merged face
 * set. The checks come before the mesh is created, so a rejected set adds nothing to the scene.
 * Normals and texture coordinates share one rule for how their values are mapped to corners.
 */
#include <FBXModelWG_ITSConverter.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <ModelData_ColorHash.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <X3DExp_PointSharer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

FBXBase_Mesh* FBXModelWG_ITSConverter::Convert (const ModelData_IndexedTriangleSet& theSet, double theCoefficient, FBXBase_Model& theScene,
                                                const char* theFormat)
{
    if (theSet.IsNull()) {
        return nullptr;
    }
    const auto* anImpl = static_cast<const ModelData_IndexedTriangleSetImpl*> (theSet.Impl());
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = anImpl->X3DIFS();
    // Corners at one point are one control point, as readers expect of a
    // mesh (an STL's triangles give three points each).
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aShared = X3DExp_PointSharer::Share (*aFaceSet);
    // A null result means there is no shared version to use, and the set's own faces are kept. The
    // choice has to be made before the counts are read, since merging changes the number of
    // points.
    if (!aShared.IsNull()) {
        aFaceSet = aShared;
    }
    const X3DGeometry3D_IndexedFaceSet& aFaces   = *aFaceSet;
    const int                                               aFaceNb  = aFaces.NumberOfFaces();
    const int                                               aPointNb = aFaces.NumberOfVertices();
    if (aFaceNb == 0 || aPointNb == 0) {
        VELTO_LOG_WARNING (theFormat << " writer: a triangle set without triangles is left out");
        return nullptr;
    }
    // The loops below read the arrays through these indices without testing them again, so this
    // check must stay ahead of them.
    if (!aFaces.HasValidIndices()) {
        VELTO_LOG_WARNING (theFormat << " writer: a triangle set whose indices leave its arrays is left out");
        return nullptr;
    }
    FBXBase_Mesh* aMesh = theScene.CreateMesh (std::string (theSet.Name().ToUTF8().Data()));
    aMesh->SetPreserveBorders (true);

    std::vector<double>& aPoints = aMesh->ControlPointCoordinates();
    aPoints.resize (static_cast<size_t> (aPointNb) * 3);
    for (int i = 0; i < aPointNb; ++i) {
        const ModelData_Point& aPoint = aFaces.Coordinate (i);
        // With centimetres as the written unit the coefficient is 10, and an X of 25 becomes 2.5.
        // The coefficient must not be 0.
        aPoints[3 * static_cast<size_t> (i)]     = aPoint.X() / theCoefficient;
        aPoints[3 * static_cast<size_t> (i) + 1] = aPoint.Y() / theCoefficient;
        aPoints[3 * static_cast<size_t> (i) + 2] = aPoint.Z() / theCoefficient;
    }
    const size_t     aCornerNb = static_cast<size_t> (aFaceNb) * 3;
    std::vector<int> aCorners (aCornerNb);
    // Holds one entry more than there are triangles: the last one closes the last polygon. Two
    // triangles give 0, 3, 6.
    std::vector<int> aStarts (static_cast<size_t> (aFaceNb) + 1);
    for (int f = 0; f < aFaceNb; ++f) {
        for (int c = 0; c < 3; ++c) {
            aCorners[3 * static_cast<size_t> (f) + static_cast<size_t> (c)] = aFaces.CoordinateIndex (f, c);
        }
        aStarts[static_cast<size_t> (f)] = 3 * f;
    }
    aStarts.back() = static_cast<int> (aCornerNb);
    aMesh->SetPolygons (std::move (aCorners), std::move (aStarts));

    // Values per corner: by control point when indexed like the points with
    // one per point, else by corner through an index array.
    const auto aPerCorner = [&] (FBXBase_LayerElement& theElement, bool theIsOwnList, int theValueNb,
                                 int (X3DGeometry3D_IndexedFaceSet::*theIndex) (int, int) const) {
        // Both conditions are needed: without an index list of their own the values follow the
        // point indices, and only with one value per point does each control point have its own.
        // With 8 points, 8 normals and no normal index, the values go by control point and need no
        // index array; with 24 normals, each corner gets an index instead.
        if (!theIsOwnList && theValueNb == aPointNb) {
            theElement.SetMappingMode (FBXBase_LayerElement::eByControlPoint);
            theElement.SetReferenceMode (FBXBase_LayerElement::eDirect);
            return;
        }
        theElement.SetMappingMode (FBXBase_LayerElement::eByPolygonVertex);
        theElement.SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
        std::vector<int>& anIndices = theElement.IndexArray();
        anIndices.resize (aCornerNb);
        for (int f = 0; f < aFaceNb; ++f) {
            for (int c = 0; c < 3; ++c) {
                // The accessor is passed in as a member pointer, so one loop serves normals and
                // texture coordinates. Corner c of triangle f lands at 3 * f + c, the same place
                // as in the polygon corners above.
                anIndices[3 * static_cast<size_t> (f) + static_cast<size_t> (c)] = (aFaces.*theIndex) (f, c);
            }
        }
    };

    // The count is tested as well as the flag, so an empty array makes no layer element.
    if (aFaces.HasNormals() && aFaces.NumberOfNormals() > 0) {
        FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
        std::vector<double>&        aDirect  = aNormals->DirectArray();
        aDirect.reserve (static_cast<size_t> (aFaces.NumberOfNormals()) * 3);
        for (int i = 0; i < aFaces.NumberOfNormals(); ++i) {
            const ModelData_BaseVector<float>& aNormal = aFaces.Normal (i);
            aDirect.insert (aDirect.end(), { double (aNormal.X()), double (aNormal.Y()), double (aNormal.Z()) });
        }
        if (aFaces.NormalPerVertex()) {
            aPerCorner (*aNormals, !aFaces.NormalIndex().IsNull(), aFaces.NumberOfNormals(), &X3DGeometry3D_IndexedFaceSet::NormalIndex);
        } else {
            aNormals->SetMappingMode (FBXBase_LayerElement::eByPolygon);
            aNormals->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
            aNormals->IndexArray().resize (static_cast<size_t> (aFaceNb));
            for (int f = 0; f < aFaceNb; ++f) {
                // One normal holds for the whole triangle, so the index of its first corner stands
                // for all three.
                aNormals->IndexArray()[static_cast<size_t> (f)] = aFaces.NormalIndex (f, 0);
            }
        }
    }

    if (aFaces.HasColors() && aFaces.NumberOfColors() > 0) {
        FBXBase_LayerElementMaterial* aMaterials = aMesh->CreateElementMaterial();
        aMaterials->SetMappingMode (FBXBase_LayerElement::eByPolygon);
        aMaterials->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
        std::unordered_map<ModelData_Color, int, ModelData_ColorHash> aDistinct;
        std::vector<int>& anIndices = aMaterials->IndexArray();
        anIndices.resize (static_cast<size_t> (aFaceNb));
        for (int f = 0; f < aFaceNb; ++f) {
            const ModelData_Color& aColor = aFaces.VertexColor (f, 0);
            // The number offered is the map's size before the insertion, which is the place the
            // new material takes in the direct array. A colour already met keeps its first number:
            // red, blue, red gives 0, 1, 0 and two materials.
            const auto anIt = aDistinct.emplace (aColor, static_cast<int> (aDistinct.size()));
            if (anIt.second) {
                FBXBase_SurfaceMaterial* aMaterial = theScene.CreateMaterial (FBXBase_SurfaceMaterial::Phong, std::string());
                aMaterial->SetVectorProperty ("DiffuseColor", FBXBase_Vector3 (aColor.R(), aColor.G(), aColor.B()));
                // An opaque colour gets no transparency properties at all; an alpha of 0.25 gives
                // a factor of 0.75.
                if (aColor.A() < 1.f) {
                    aMaterial->SetVectorProperty ("TransparentColor", FBXBase_Vector3 (1.0, 1.0, 1.0));
                    aMaterial->SetDoubleProperty ("TransparencyFactor", 1.0 - aColor.A());
                }
                // Runs only for a newly inserted colour, right after its number was given. The
                // indices stay right only while the map and this array grow together.
                aMaterials->DirectArray().push_back (aMaterial);
            }
            anIndices[static_cast<size_t> (f)] = anIt.first->second;
        }
    }

    if (aFaces.HasTexCoords() && aFaces.NumberOfTexCoords() > 0) {
        FBXBase_LayerElementUV* anUVs = aMesh->CreateElementUV (std::string());
        std::vector<double>&    aDirect = anUVs->DirectArray();
        aDirect.reserve (static_cast<size_t> (aFaces.NumberOfTexCoords()) * 2);
        for (int i = 0; i < aFaces.NumberOfTexCoords(); ++i) {
            const ModelData_Point2d& anUV = aFaces.TexCoord (i);
            aDirect.insert (aDirect.end(), { anUV.X(), anUV.Y() });
        }
        // The number of texture coordinates is compared with the number of points after merging,
        // so a set that had one per point before may now go by corner if it has an index of its
        // own or the counts differ.
        aPerCorner (*anUVs, !aFaces.TexCoordIndex().IsNull(), aFaces.NumberOfTexCoords(), &X3DGeometry3D_IndexedFaceSet::TexCoordIndex);
    }
    return aMesh;
}

} // namespace internal
} // namespace velto
