/*
 * Implements the triangle mesh handle as a thin layer over an X3D indexed face set held by its
 * implementation object. Queries reach the face set through one accessor that throws on a null
 * handle, while the counts and flags answer 0 or false instead. The Add operations and Merge first
 * give a null handle an implementation. Index lists are then checked in full before the face set
 * sees them, so a refused list leaves the existing mesh data as it was. Copies of a handle refer
 * to the same implementation, so a change made through one shows in the others.
 */
#include <ModelData_IndexedTriangleSet.hxx>

#include <Base_Logger.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_TypeIds.hxx>
#include <X3DExp_IndexedFaceSetMerger.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

// X3D takes a face set as solid by default, which lets a viewer skip back faces. A new set turns
// that off because an arbitrary mesh need not be closed.
ModelData_IndexedTriangleSetImpl::ModelData_IndexedTriangleSetImpl()
    : ModelData_PolyVertexSetImpl (new X3DGeometry3D_IndexedFaceSet())
{
    FaceSet().SetSolid (false);
}

// Keeps the given face set as it is, including its solid flag.
ModelData_IndexedTriangleSetImpl::ModelData_IndexedTriangleSetImpl (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet)
    : ModelData_PolyVertexSetImpl (theFaceSet)
{
}

int ModelData_IndexedTriangleSetImpl::GetTypeId()
{
    return ModelData_TypeIds::IndexedTriangleSet;
}

int ModelData_IndexedTriangleSetImpl::TypeId() const
{
    return GetTypeId();
}

// The local handle starts null and is then pointed at this object, so no second implementation is
// created. Returning it as the base type keeps the reference to the same object.
ModelData_BaseObject ModelData_IndexedTriangleSetImpl::Construct()
{
    ModelData_IndexedTriangleSet aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

// A null argument adds nothing and is not an error.
void ModelData_IndexedTriangleSetImpl::Append (const ModelData_IndexedTriangleSet& theOther)
{
    if (!theOther.IsNull()) {
        FaceSet().Append (ModelData_ImplTool::ImplOf<ModelData_IndexedTriangleSetImpl> (theOther)->FaceSet());
    }
}

} // namespace internal

namespace {

typedef internal::ModelData_IndexedTriangleSetImpl ModelData_ITSImpl;

// The set is const but the face set comes back writable: constness covers the handle, not the data
// it refers to. The null test must come before the implementation is dereferenced.
inline internal::X3DGeometry3D_IndexedFaceSet& ModelData_ITS_FaceSet (const ModelData_IndexedTriangleSet& theSet)
{
    if (theSet.IsNull()) {
        throw Standard_NullObject ("ModelData_IndexedTriangleSet: null set");
    }
    return internal::ModelData_ImplTool::ImplOf<ModelData_ITSImpl> (theSet)->FaceSet();
}

//! The face set of a set that is about to be filled: a null set gets its
//! implementation object first.
inline internal::X3DGeometry3D_IndexedFaceSet& ModelData_ITS_Filled (ModelData_IndexedTriangleSet& theSet)
{
    if (theSet.IsNull()) {
        theSet = ModelData_IndexedTriangleSet (ModelData_BaseObject::initialized());
    }
    return ModelData_ITS_FaceSet (theSet);
}

// Index lists come from files; one bad index would make a triangle that
// points outside the set, which the kernel triangulation does not check.
bool ModelData_ITS_ValidTriangles (const char* theWhat, size_t theCount, const int* theIndices, size_t theIndexCount)
{
    // An empty list passes even with a null pointer, which lets elements be added without
    // triangles. Length 6 makes two triangles; length 7 is refused.
    if (theIndexCount % 3 != 0 || (theIndexCount > 0 && theIndices == nullptr)) {
        VELTO_LOG_WARNING ("Indexed triangle set: " << theWhat << " index list of length " << theIndexCount
                           << " is not made of triangles; nothing added");
        return false;
    }
    for (size_t i = 0; i < theIndexCount; ++i) {
        // The negative test comes first, because a negative int cast to size_t would turn into a
        // huge value. The upper bound is exclusive: with 4 elements, index 3 passes and index 4 is
        // refused.
        if (theIndices[i] < 0 || static_cast<size_t> (theIndices[i]) >= theCount) {
            VELTO_LOG_WARNING ("Indexed triangle set: " << theWhat << " index " << theIndices[i]
                               << " outside 0.." << theCount << "; nothing added");
            return false;
        }
    }
    return true;
}

// The index list carries no length of its own, so the first pass derives it from the corner counts
// and the second checks that many indices. The caller must supply at least that many: counts {3,
// 4} mean 7 entries are read.
bool ModelData_ITS_ValidPolygons (const char* theWhat, size_t theCount,
                                  const int* theIndices, const int* theVertexCounts, size_t theFaceCount)
{
    if (theFaceCount > 0 && theVertexCounts == nullptr) {
        return false;
    }
    size_t anIndexCount = 0;
    for (size_t f = 0; f < theFaceCount; ++f) {
        // Refusing counts below 3 also keeps negative counts out of the unsigned sum below.
        if (theVertexCounts[f] < 3) {
            VELTO_LOG_WARNING ("Indexed triangle set: " << theWhat << " polygon " << f << " has "
                               << theVertexCounts[f] << " corners; nothing added");
            return false;
        }
        anIndexCount += static_cast<size_t> (theVertexCounts[f]);
    }
    // The sum is zero just when there are no faces, and then a null index list is accepted.
    if (anIndexCount > 0 && theIndices == nullptr) {
        return false;
    }
    for (size_t i = 0; i < anIndexCount; ++i) {
        if (theIndices[i] < 0 || static_cast<size_t> (theIndices[i]) >= theCount) {
            VELTO_LOG_WARNING ("Indexed triangle set: " << theWhat << " index " << theIndices[i]
                               << " outside 0.." << theCount << "; nothing added");
            return false;
        }
    }
    return true;
}

} // namespace

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet (ModelData_BaseObject::initialized)
    : ModelData_PolyVertexSet (new ModelData_ITSImpl())
{
}

// The implementation needs a writable face set, hence the const_cast: adding to this set changes
// the caller's object. That object must live on the heap, as its reference count decides when it
// is deleted.
ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet (const internal::X3DGeometry3D_IndexedFaceSet& theFaceSet)
    : ModelData_PolyVertexSet (new ModelData_ITSImpl (const_cast<internal::X3DGeometry3D_IndexedFaceSet*> (&theFaceSet)))
{
}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet (internal::ModelData_IndexedTriangleSetImpl* theImpl)
    : ModelData_PolyVertexSet (theImpl)
{
}

// The same id as the implementation's GetTypeId(), so handle type and implementation type can be
// matched.
int ModelData_IndexedTriangleSet::GetTypeId()
{
    return internal::ModelData_TypeIds::IndexedTriangleSet;
}

// These five test for null themselves, so an unfilled set can be asked for its size without the
// exception the accessors below raise.
int ModelData_IndexedTriangleSet::NumberOfFaces() const         { return IsNull() ? 0 : ModelData_ITS_FaceSet (*this).NumberOfFaces(); }
int ModelData_IndexedTriangleSet::NumberOfNormals() const       { return IsNull() ? 0 : ModelData_ITS_FaceSet (*this).NumberOfNormals(); }
int ModelData_IndexedTriangleSet::NumberOfUVCoordinates() const { return IsNull() ? 0 : ModelData_ITS_FaceSet (*this).NumberOfTexCoords(); }
bool ModelData_IndexedTriangleSet::HasNormals() const           { return !IsNull() && ModelData_ITS_FaceSet (*this).HasNormals(); }
bool ModelData_IndexedTriangleSet::HasUVCoordinates() const     { return !IsNull() && ModelData_ITS_FaceSet (*this).HasTexCoords(); }

// From here on, the accessors throw Standard_NullObject on a null set and hand face and corner
// numbers on without a range check of their own. Callers should stay below NumberOfFaces() and
// within corners 0 to 2.
int ModelData_IndexedTriangleSet::CoordinateIndex (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).CoordinateIndex (theFace, theCorner);
}

const ModelData_Point& ModelData_IndexedTriangleSet::Coordinate (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).Coordinate (theFace, theCorner);
}

// Returned by value, unlike Normal(), since a normal worked out from the triangle has no stored
// element to refer to.
internal::ModelData_BaseVector<float> ModelData_IndexedTriangleSet::FaceNormal (int theFace) const
{
    return ModelData_ITS_FaceSet (*this).FaceNormal (theFace);
}

const internal::ModelData_BaseVector<float>& ModelData_IndexedTriangleSet::Normal (int theIndex) const
{
    return ModelData_ITS_FaceSet (*this).Normal (theIndex);
}

int ModelData_IndexedTriangleSet::NormalIndex (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).NormalIndex (theFace, theCorner);
}

const internal::ModelData_BaseVector<float>& ModelData_IndexedTriangleSet::VertexNormal (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).VertexNormal (theFace, theCorner);
}

int ModelData_IndexedTriangleSet::ColorIndex (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).ColorIndex (theFace, theCorner);
}

const ModelData_Color& ModelData_IndexedTriangleSet::VertexColor (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).VertexColor (theFace, theCorner);
}

int ModelData_IndexedTriangleSet::UVCoordinateIndex (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).TexCoordIndex (theFace, theCorner);
}

const ModelData_Point2d& ModelData_IndexedTriangleSet::UVCoordinate (int theFace, int theCorner) const
{
    return ModelData_ITS_FaceSet (*this).TexCoord (theFace, theCorner);
}

// There is no index list to check here, so the points go straight to the face set.
void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    aSet.AddCoordinates (thePoints, theCount, true);
}

void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                   const int* theIndices, size_t theIndexCount)
{
    // Filling comes before the check, so a null set given a bad list ends up empty but no longer
    // null. The other indexed Add operations behave the same way.
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidTriangles ("coordinate", theCount, theIndices, theIndexCount)) {
        aSet.AddCoordinates (thePoints, theCount, theIndices, theIndexCount);
    }
}

// The corner counts are checked here, while the splitting into triangles is left to the face set.
// Counts {3, 4} use the first three indices for a triangle and the next four for a quadrilateral.
void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                   const int* theIndices, const int* theVertexCounts, size_t theFaceCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidPolygons ("coordinate", theCount, theIndices, theVertexCounts, theFaceCount)) {
        aSet.AddCoordinates (thePoints, theCount, theIndices, theVertexCounts, theFaceCount);
    }
}

// Indices are checked against the number of normals passed in this call, not against the
// coordinates or the normals already stored. Whether the triples match the faces of the set is not
// compared here.
void ModelData_IndexedTriangleSet::AddNormals (const internal::ModelData_BaseVector<float>* theNormals, size_t theCount,
                                               const int* theIndices, size_t theIndexCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidTriangles ("normal", theCount, theIndices, theIndexCount)) {
        aSet.AddNormals (theNormals, theCount, theIndices, theIndexCount);
    }
}

// Pass the same corner counts as for the coordinates, so that the normals are split along with
// their polygons.
void ModelData_IndexedTriangleSet::AddNormals (const internal::ModelData_BaseVector<float>* theNormals, size_t theCount,
                                               const int* theIndices, const int* theVertexCounts, size_t theFaceCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidPolygons ("normal", theCount, theIndices, theVertexCounts, theFaceCount)) {
        aSet.AddNormals (theNormals, theCount, theIndices, theVertexCounts, theFaceCount);
    }
}

// The indices are local to theColors: the first colour of this call is 0 even when the set already
// has colours.
void ModelData_IndexedTriangleSet::AddColors (const ModelData_Color* theColors, size_t theCount,
                                              const int* theIndices, size_t theIndexCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidTriangles ("colour", theCount, theIndices, theIndexCount)) {
        aSet.AddColors (theColors, theCount, theIndices, theIndexCount);
    }
}

void ModelData_IndexedTriangleSet::AddColors (const ModelData_Color* theColors, size_t theCount,
                                              const int* theIndices, const int* theVertexCounts, size_t theFaceCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidPolygons ("colour", theCount, theIndices, theVertexCounts, theFaceCount)) {
        aSet.AddColors (theColors, theCount, theIndices, theVertexCounts, theFaceCount);
    }
}

// The public name says UV, the face set says TexCoord; both mean the same data.
void ModelData_IndexedTriangleSet::AddUVCoordinates (const ModelData_Point2d* theUVs, size_t theCount,
                                                     const int* theIndices, size_t theIndexCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidTriangles ("texture coordinate", theCount, theIndices, theIndexCount)) {
        aSet.AddTexCoords (theUVs, theCount, theIndices, theIndexCount);
    }
}

void ModelData_IndexedTriangleSet::AddUVCoordinates (const ModelData_Point2d* theUVs, size_t theCount,
                                                     const int* theIndices, const int* theVertexCounts, size_t theFaceCount)
{
    internal::X3DGeometry3D_IndexedFaceSet& aSet = ModelData_ITS_Filled (*this);
    if (ModelData_ITS_ValidPolygons ("texture coordinate", theCount, theIndices, theVertexCounts, theFaceCount)) {
        aSet.AddTexCoords (theUVs, theCount, theIndices, theVertexCounts, theFaceCount);
    }
}

void ModelData_IndexedTriangleSet::Merge()
{
    // The merger takes an intrusive pointer, which also holds a reference to the face set while it
    // works. The set is changed in place, so other handles that share it see the welded mesh, and
    // indices read before the call may no longer fit.
    const boost::intrusive_ptr<internal::X3DGeometry3D_IndexedFaceSet> aSet (&ModelData_ITS_Filled (*this));
    internal::X3DExp_IndexedFaceSetMerger::Merge (aSet, false);
}

} // namespace velto
