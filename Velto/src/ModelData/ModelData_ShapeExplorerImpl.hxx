#ifndef _ModelData_ShapeExplorerImpl_HeaderFile
#define _ModelData_ShapeExplorerImpl_HeaderFile

#include <ModelData_ShapeIteratorImpl.hxx>

#include <TopExp_Explorer.hxx>

namespace velto {

//! Every sub-shape of one type: bodies from the list or the body itself,
//! kernel kinds through the kernel explorer.
class VELTO_EXPORT ModelData_ShapeExplorerImpl : public ModelData_ShapeIteratorImpl
{
public:
    ModelData_ShapeExplorerImpl (const ModelData_Shape& theShape, ModelData_ShapeType theType);

    bool HasNext() const override;
    ModelData_Shape Next() override;

private:
    ModelData_Shape     myShape;
    size_t              myPosition = 0;
    ModelData_ShapeType myType;         //!< the type of the explored shape
    ModelData_ShapeType myToFind;
    bool                myIsDone = false;
    TopExp_Explorer     myExplorer;
};

} // namespace velto

#endif
