#ifndef _ModelData_SceneGraphElement_HeaderFile
#define _ModelData_SceneGraphElement_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Model.hxx>

namespace velto {

class ModelData_Appearance;
class ModelData_Layer;
class ModelData_PMITable;
class ModelData_PropertyTable;

namespace internal {
class ModelData_SceneGraphElementImpl;
}

//! An element of the scene graph: a part, an assembly or an instance. Every
//! element may carry an appearance, a property table, PMI, layer membership
//! and a lazy provider that fills it on first use.
class VELTO_EXPORT ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
    //! The layers that contain an element, in the order it joined them. The
    //! element's membership must not change while the iterator is used.
    class VELTO_EXPORT LayerIterator
    {
    public:
        explicit LayerIterator (const ModelData_SceneGraphElement& theElement);

        bool HasNext() const;
        ModelData_Layer Next();

    private:
        const void* myLayers;
        size_t      myIndex;
    };

public:
    ModelData_SceneGraphElement() {}
    explicit ModelData_SceneGraphElement (const internal::ModelData_SceneGraphElementImpl* theImpl);

    //! The appearance; null for a null handle or when none is set.
    ModelData_Appearance Appearance() const;

    //! Sets the appearance (a null appearance removes it). Does nothing on a
    //! null handle.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! The property table (the object itself, not a copy); null when none or
    //! for a null handle.
    ModelData_PropertyTable Properties() const;

    //! Merges the table into the element's table, or attaches the given
    //! table itself when the element has none.
    void AddProperties (const ModelData_PropertyTable& theTable);

    //! The PMI table (the object itself); null when none or for a null handle.
    ModelData_PMITable PMI() const;

    //! Merges the table into the element's PMI table, or attaches the given
    //! table itself when the element has none.
    void AddPMI (const ModelData_PMITable& theTable);

    //! Adds the element to the layer (nothing when either is null).
    void AddToLayer (const ModelData_Layer& theLayer) const;

    //! Feeds the element's own lazy provider, then visits the element.
    void Accept (ModelData_Model::ElementVisitor& theVisitor) const;

    internal::ModelData_SceneGraphElementImpl* Impl() const;
};

} // namespace velto

#endif
