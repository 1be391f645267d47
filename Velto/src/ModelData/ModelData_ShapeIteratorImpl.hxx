#ifndef _ModelData_ShapeIteratorImpl_HeaderFile
#define _ModelData_ShapeIteratorImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelData_Shape.hxx>

namespace velto {

//! The implementation behind ModelData_Shape::Iterator. Each kind takes its
//! snapshot of the shape (type, kernel iterator) at construction.
class VELTO_EXPORT ModelData_ShapeIteratorImpl : public internal::Base_HandledObject
{
public:
    ~ModelData_ShapeIteratorImpl() override;

    virtual bool HasNext() const = 0;
    virtual ModelData_Shape Next() = 0;
};

} // namespace velto

#endif
