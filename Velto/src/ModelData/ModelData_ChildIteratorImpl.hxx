#ifndef _ModelData_ChildIteratorImpl_HeaderFile
#define _ModelData_ChildIteratorImpl_HeaderFile

#include <ModelData_ShapeIteratorImpl.hxx>

#include <TopoDS_Iterator.hxx>

namespace velto {

//! The direct children of a shape: the bodies of a body list, the content of
//! a body, the kernel children of anything else.
class VELTO_EXPORT ModelData_ChildIteratorImpl : public ModelData_ShapeIteratorImpl
{
public:
    explicit ModelData_ChildIteratorImpl (const ModelData_Shape& theShape);

    bool HasNext() const override;
    ModelData_Shape Next() override;

private:
    ModelData_Shape     myShape;
    size_t              myPosition = 0;
    ModelData_ShapeType myType;
    bool                myIsDone = false;   //!< the single child of a non-compound body
    bool                myIsSingle = false;
    TopoDS_Iterator     myIterator;
};

} // namespace velto

#endif
