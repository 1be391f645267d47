#ifndef _ModelData_Layer_HeaderFile
#define _ModelData_Layer_HeaderFile

#include <ModelData_BaseObject.hxx>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_SceneGraphElement;
class ModelData_Shape;

namespace internal {
class ModelData_LayerImpl;
}

//! A named, visible or hidden group of scene-graph elements and of single
//! subshapes of B-rep representations. Membership is recorded on both
//! sides: the layer lists its members and each member knows its layers.
class VELTO_EXPORT ModelData_Layer : public ModelData_BaseObject
{
public:
    //! Visits the members of a layer: elements first, then subshapes.
    class VELTO_EXPORT ItemVisitor
    {
    public:
        virtual ~ItemVisitor();
        virtual void operator() (const ModelData_SceneGraphElement& theElement) = 0;
        virtual void operator() (const ModelData_Shape& theShape, const ModelData_BRepRepresentation& theRep) = 0;
    };

public:
    //! A null handle.
    ModelData_Layer() {}

    //! A new, empty, visible, unnamed layer.
    explicit ModelData_Layer (ModelData_BaseObject::initialized);

    //! A new, empty, visible layer with that name.
    explicit ModelData_Layer (const Base_UTF16String& theName);

    explicit ModelData_Layer (internal::ModelData_LayerImpl* theImpl);

    //! False for a null handle.
    bool IsVisible() const;

    //! The visibility flag for change; a null handle gets a new layer first.
    bool& IsVisible();

    //! Adds the element unless it is a member already; a null layer handle
    //! gets a new layer first. Safe from several threads at once.
    void Add (const ModelData_SceneGraphElement& theElement);

    //! Takes the element out; true when it was a member.
    bool Remove (const ModelData_SceneGraphElement& theElement);

    //! True when the element is a member.
    bool Find (const ModelData_SceneGraphElement& theElement) const;

    //! Visits every element, then every subshape, in stored order (neither is
    //! the order of addition). Must not overlap with changes.
    void Accept (ItemVisitor& theVisitor) const;

    static int GetTypeId();

    internal::ModelData_LayerImpl* Impl() const;

private:
    internal::ModelData_LayerImpl* CreatedImpl();
};

} // namespace velto

#endif
