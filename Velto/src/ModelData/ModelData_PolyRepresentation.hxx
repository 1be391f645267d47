#ifndef _ModelData_PolyRepresentation_HeaderFile
#define _ModelData_PolyRepresentation_HeaderFile

#include <ModelData_Representation.hxx>

#include <memory>

namespace velto {

class ModelAlgo_BRepMesherParameters;
class ModelData_BRepRepresentation;
class ModelData_Face;
class ModelData_IndexedTriangleSet;
class ModelData_PolyShape;
class ModelData_PolyShapeList;

namespace internal {
class ModelData_PolyRepresentationImpl;
}

//! A polygonal representation of a part (one level of detail): polygonal
//! shapes, filled lazily by providers on first read.
class VELTO_EXPORT ModelData_PolyRepresentation : public ModelData_Representation
{
public:
    //! Fills a representation on first read.
    class VELTO_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed (ModelData_PolyRepresentation& theRep) const = 0;
    };

public:
    //! A null handle.
    ModelData_PolyRepresentation() {}

    //! A new empty representation.
    explicit ModelData_PolyRepresentation (ModelData_BaseObject::initialized);

    //! A new representation holding the shape.
    explicit ModelData_PolyRepresentation (const ModelData_PolyShape& theShape);

    //! A new representation that meshes the B-rep representation with the
    //! parameters on its first read; with theMeshNow the meshing happens here.
    ModelData_PolyRepresentation (const ModelData_BRepRepresentation& theBRep,
                                  const ModelAlgo_BRepMesherParameters& theParameters,
                                  bool theMeshNow);

    explicit ModelData_PolyRepresentation (internal::ModelData_PolyRepresentationImpl* theImpl);

    //! Appends a shape (a null one is ignored); a null handle gets a new
    //! object first.
    void Add (const ModelData_PolyShape& theShape);

    //! Registers a provider; the same provider registered twice runs twice.
    void AddProvider (const std::shared_ptr<Provider>& theProvider);

    //! The polygonal shapes after running the pending providers.
    const ModelData_PolyShapeList& Get() const;

    //! The triangle set made from the face (after running the pending
    //! providers); null when the face was not meshed here. The face's
    //! orientation does not matter.
    ModelData_IndexedTriangleSet Triangulation (const ModelData_Face& theFace) const;

    //! Drops pending providers unrun and the shapes; keeps the face table
    //! and the mesher parameters record.
    void Clear();

    static int GetTypeId();

    internal::ModelData_PolyRepresentationImpl* Impl() const;
};

} // namespace velto

#endif
