/*
 * Holds the state of one PMI item: its type, its two elements and the subshapes it is attached to.
 * The item handle reads and writes the fields directly.
 */
#ifndef _ModelData_PMIDataImpl_HeaderFile
#define _ModelData_PMIDataImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMIType.hxx>
#include <ModelData_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDataImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_Shape, Base_Allocator<ModelData_Shape> > ShapeVector;

    // The default argument makes this the default constructor too, giving an item of type
    // Undefined whose elements are null handles.
    explicit ModelData_PMIDataImpl (ModelData_PMIType theType = ModelData_PMIT_Undefined) : myType (theType) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! Records a subshape the item is attached to (duplicates are kept).
    void AddAssociatedShape (const ModelData_Shape& theShape) { myAssociatedShapes.push_back (theShape); }

    // Returns the list itself, not a copy, so shapes added later show through the reference.
    const ShapeVector& AssociatedShapes() const { return myAssociatedShapes; }

public:
    ModelData_PMIGraphicalElement myGraphicalElement;
    ModelData_PMISemanticElement  mySemanticElement;
    ShapeVector                   myAssociatedShapes;
    ModelData_PMIType             myType;
};

} // namespace internal
} // namespace velto

#endif
