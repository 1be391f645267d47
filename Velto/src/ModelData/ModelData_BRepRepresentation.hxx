#ifndef _ModelData_BRepRepresentation_HeaderFile
#define _ModelData_BRepRepresentation_HeaderFile

#include <ModelData_Representation.hxx>

#include <memory>

class TopoDS_Shape;

namespace velto {

class ModelData_Appearance;
class ModelData_BodyList;
class ModelData_Layer;
class ModelData_PMIData;
class ModelData_PropertyTable;
class ModelData_Shape;

namespace internal {
class ModelData_BRepRepresentationImpl;
}

//! The boundary representation of a part: root bodies, filled lazily by
//! providers on first read, and attributes of single subshapes (bodies,
//! solids, faces, edges...).
class VELTO_EXPORT ModelData_BRepRepresentation : public ModelData_Representation
{
public:
    //! Fills a representation on first read.
    class VELTO_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed (ModelData_BRepRepresentation& theRep) const = 0;
    };

    //! Visits the subshapes that carry attributes.
    class VELTO_EXPORT SubshapeVisitor
    {
    public:
        virtual ~SubshapeVisitor();
        virtual void operator() (const ModelData_Shape& theShape) = 0;
    };

    //! The subshapes that carry attributes, in the order they were first
    //! given. Runs the pending providers first; the representation must not
    //! be null.
    class VELTO_EXPORT SubshapeIterator
    {
    public:
        explicit SubshapeIterator (const ModelData_BRepRepresentation& theRep);

        bool HasNext() const;
        const ModelData_Shape& Next();

    private:
        internal::Base_Handle myImpl;
    };

    //! The layers of one subshape in the order it joined them.
    class VELTO_EXPORT LayerIterator
    {
    public:
        LayerIterator (const ModelData_Shape& theShape, const ModelData_BRepRepresentation& theRep);

        bool HasNext() const;
        ModelData_Layer Next();

    private:
        internal::Base_Handle myImpl;
    };

    //! The PMI data attached to one subshape in the order of attachment.
    class VELTO_EXPORT PMIDataIterator
    {
    public:
        PMIDataIterator (const ModelData_Shape& theShape, const ModelData_BRepRepresentation& theRep);

        bool HasNext() const;
        ModelData_PMIData Next();

    private:
        internal::Base_Handle myImpl;
    };

public:
    //! A null handle.
    ModelData_BRepRepresentation() {}

    //! A new empty representation.
    explicit ModelData_BRepRepresentation (ModelData_BaseObject::initialized);

    //! A new representation holding the shape as root.
    explicit ModelData_BRepRepresentation (const ModelData_Shape& theShape);
    explicit ModelData_BRepRepresentation (const TopoDS_Shape& theShape);

    explicit ModelData_BRepRepresentation (internal::ModelData_BRepRepresentationImpl* theImpl);

    //! Adds a root (a single solid, shell, face, wire, edge or vertex becomes
    //! a body) and returns it; a null shape adds nothing. Runs no provider:
    //! bodies added before the first Get() precede what the providers add.
    ModelData_Shape Add (const ModelData_Shape& theShape);
    ModelData_Shape Add (const TopoDS_Shape& theShape);

    //! Registers a provider; the same provider registered twice runs twice.
    void AddProvider (const std::shared_ptr<Provider>& theProvider);

    //! The root bodies, after running the pending providers (once, under the
    //! representation's lock). The reference stays valid until Clear(). An
    //! empty list for a null handle.
    const ModelData_BodyList& Get() const;

    //! Drops pending providers unrun, the bodies and every subshape attribute.
    void Clear();

    // Subshape attributes. A body list stands for its bodies: the attribute
    // goes to each of them. Setters return false and change nothing for a
    // null shape or a null value (an empty name is a value).
    bool SetName (const ModelData_Shape& theShape, const Base_UTF16String& theName);
    bool SetName (const TopoDS_Shape& theShape, const Base_UTF16String& theName);
    bool SetAppearance (const ModelData_Shape& theShape, const ModelData_Appearance& theAppearance);
    bool SetAppearance (const TopoDS_Shape& theShape, const ModelData_Appearance& theAppearance);
    bool SetPropertyTable (const ModelData_Shape& theShape, const ModelData_PropertyTable& theTable);
    bool SetPropertyTable (const TopoDS_Shape& theShape, const ModelData_PropertyTable& theTable);
    bool AddPMIData (const ModelData_Shape& theShape, const ModelData_PMIData& theData);
    bool AddPMIData (const TopoDS_Shape& theShape, const ModelData_PMIData& theData);
    bool AddToLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer);
    bool AddToLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer);

    // Subshape queries: run no provider, create no record.
    bool   HasSubshapes() const;
    size_t NumberOfSubshapes() const;
    Base_UTF16String Name (const ModelData_Shape& theShape) const;
    Base_UTF16String Name (const TopoDS_Shape& theShape) const;
    ModelData_Appearance Appearance (const ModelData_Shape& theShape) const;
    ModelData_Appearance Appearance (const TopoDS_Shape& theShape) const;
    ModelData_PropertyTable PropertyTable (const ModelData_Shape& theShape) const;
    ModelData_PropertyTable PropertyTable (const TopoDS_Shape& theShape) const;
    bool FindInLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer) const;
    bool FindInLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer) const;
    bool RemoveFromLayer (const ModelData_Shape& theShape, const ModelData_Layer& theLayer);
    bool RemoveFromLayer (const TopoDS_Shape& theShape, const ModelData_Layer& theLayer);

    //! Runs the pending providers, then calls the visitor once per subshape
    //! that carries attributes, in insertion order.
    void Accept (SubshapeVisitor& theVisitor) const;

    using ModelData_Representation::Accept;
    using ModelData_BaseObject::Name;
    using ModelData_BaseObject::SetName;

    static int GetTypeId();

    internal::ModelData_BRepRepresentationImpl* Impl() const;
};

} // namespace velto

#endif
