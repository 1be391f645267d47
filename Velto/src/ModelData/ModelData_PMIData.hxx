#ifndef _ModelData_PMIData_HeaderFile
#define _ModelData_PMIData_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMIType.hxx>
#include <ModelData_PropertyTable.hxx>

namespace velto {

namespace internal {
class ModelData_PMIDataImpl;
}

//! One PMI item: its kind, how it is drawn (graphical element), what it
//! means (semantic element), the B-rep subshapes it is attached to, a name
//! and a property table.
class VELTO_EXPORT ModelData_PMIData : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_PMIData() {}

    //! A new item of type Undefined without elements.
    explicit ModelData_PMIData (ModelData_BaseObject::initialized);

    explicit ModelData_PMIData (ModelData_PMIType theType);
    ModelData_PMIData (ModelData_PMIType theType, const Base_UTF16String& theName);

    //! A new item of type Undefined drawn by the element (shared).
    explicit ModelData_PMIData (const ModelData_PMIGraphicalElement& theElement);

    explicit ModelData_PMIData (internal::ModelData_PMIDataImpl* theImpl);

    static int GetTypeId();

    //! ModelData_PMIT_Undefined for a null handle.
    ModelData_PMIType Type() const;

    //! Creates the item on a null handle.
    void SetType (ModelData_PMIType theType);

    //! The elements (shared); null for a null item or an unset element.
    ModelData_PMIGraphicalElement GraphicalElement() const;
    ModelData_PMISemanticElement  SemanticElement() const;

    //! Replace the element, creating the item on a null handle; a null
    //! element is ignored.
    void SetGraphicalElement (const ModelData_PMIGraphicalElement& theElement);
    void SetSemanticElement (const ModelData_PMISemanticElement& theElement);

    //! True for a null item or one with neither element.
    bool IsEmpty() const;

    //! The item's property table (shared); null when it has none.
    ModelData_PropertyTable Properties() const;

    //! The first table given becomes the item's table itself; later ones are
    //! merged into it. A null table is ignored; the item is created on a
    //! null handle.
    void AddProperties (const ModelData_PropertyTable& theProperties);
};

} // namespace velto

#endif
