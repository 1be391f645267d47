#ifndef _ModelData_Part_HeaderFile
#define _ModelData_Part_HeaderFile

#include <ModelData_RepresentationMask.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;
class ModelData_Representation;

namespace internal {
class ModelData_PartImpl;
}

//! A leaf of the scene graph: the representations of one piece of geometry,
//! a B-rep representation and polygonal ones ordered from fine to coarse.
class VELTO_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
public:
    //! Visits representations by kind.
    class VELTO_EXPORT RepresentationVisitor
    {
    public:
        virtual ~RepresentationVisitor();
        virtual void operator() (const ModelData_BRepRepresentation& theRep) = 0;
        virtual void operator() (const ModelData_PolyRepresentation& theRep) = 0;
    };

    //! A representation visitor that does nothing.
    class VELTO_EXPORT VoidRepresentationVisitor : public RepresentationVisitor
    {
    public:
        void operator() (const ModelData_BRepRepresentation& theRep) override;
        void operator() (const ModelData_PolyRepresentation& theRep) override;
    };

    //! Forwards both kinds to one Visit.
    class VELTO_EXPORT CombinedRepresentationVisitor : public RepresentationVisitor
    {
    public:
        void operator() (const ModelData_BRepRepresentation& theRep) override;
        void operator() (const ModelData_PolyRepresentation& theRep) override;
        virtual void Visit (const ModelData_Representation& theRep) = 0;
    };

    //! The representations of a part in order. The part must not be null
    //! and must not change while the iterator is used.
    class VELTO_EXPORT RepresentationIterator
    {
    public:
        explicit RepresentationIterator (const ModelData_Part& thePart);

        bool HasNext() const;
        const ModelData_Representation& Next();

    private:
        internal::Base_Handle myImpl;
    };

public:
    //! A null handle.
    ModelData_Part() {}

    //! A new empty part.
    explicit ModelData_Part (ModelData_BaseObject::initialized);

    //! A new empty part with that name.
    explicit ModelData_Part (const Base_UTF16String& theName);

    //! A new named part with the given representations, in argument order.
    ModelData_Part (const ModelData_Representation& theRep, const Base_UTF16String& theName);
    ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                    const ModelData_PolyRepresentation& thePoly,
                    const Base_UTF16String& theName);
    ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                    const ModelData_PolyRepresentation& thePoly1,
                    const ModelData_PolyRepresentation& thePoly2,
                    const Base_UTF16String& theName);
    ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                    const ModelData_PolyRepresentation& thePoly1,
                    const ModelData_PolyRepresentation& thePoly2,
                    const ModelData_PolyRepresentation& thePoly3,
                    const Base_UTF16String& theName);

    explicit ModelData_Part (internal::ModelData_PartImpl* theImpl);

    //! Appends the representation (shared); a null one changes nothing; a
    //! null part handle gets a new part first.
    void AddRepresentation (const ModelData_Representation& theRep);

    //! The first B-rep representation; null when none or for a null part.
    ModelData_BRepRepresentation BRepRepresentation() const;

    //! The first polygonal representation whose level of detail the mask
    //! selects; null when none or for a null part.
    ModelData_PolyRepresentation PolyRepresentation (ModelData_RepresentationMask theMask) const;

    //! Visits every representation in order (runs no provider).
    void Accept (RepresentationVisitor& theVisitor) const;

    //! Visits the representations the mask selects, in order.
    void Accept (RepresentationVisitor& theVisitor, int theMask) const;

    using ModelData_SceneGraphElement::Accept;

    static int GetTypeId();

    internal::ModelData_PartImpl* Impl() const;
};

} // namespace velto

#endif
