/*
 * Gives read access to a finished projection: its plane, and its curves through a forward
 * iterator. The iterator walks the vector inside the shared record, and callers alternate
 * HasNext() and Next() until the end is reached.
 */
#include <ModelData_ProjectedModel.hxx>
#include <ModelData_ProjectedModelImpl.hxx>

#include <Standard_NoMoreObject.hxx>

namespace velto {

class ModelData_ProjectedModel::CurveIterator::Impl
{
public:
    internal::ModelData_Curve2dVector::const_iterator myCurrent;
    internal::ModelData_Curve2dVector::const_iterator myEnd;
};

ModelData_ProjectedModel::CurveIterator::CurveIterator (const ModelData_ProjectedModel& theModel)
    : myImpl (std::make_shared<Impl>())
{
    // Must stay a reference: iterators into a local copy would dangle once the constructor
    // returns.
    const internal::ModelData_Curve2dVector& aCurves = theModel.Impl()->Curves();
    myImpl->myCurrent = aCurves.begin();
    myImpl->myEnd     = aCurves.end();
}

bool ModelData_ProjectedModel::CurveIterator::HasNext() const
{
    return myImpl->myCurrent != myImpl->myEnd;
}

const ModelData_Curve2d& ModelData_ProjectedModel::CurveIterator::Next() const
{
    // Stepping past the end would read beyond the vector.
    if (myImpl->myCurrent == myImpl->myEnd) {
        throw Standard_NoMoreObject ("ModelData_ProjectedModel::CurveIterator::Next: no more curves");
    }
    // The postfix step returns the curve at the old position. With two curves, the second call
    // returns the last one and leaves HasNext() false.
    return *myImpl->myCurrent++;
}

ModelData_ProjectedModel::ModelData_ProjectedModel (std::shared_ptr<internal::ModelData_ProjectedModelImpl> theImpl)
    : myImpl (std::move (theImpl))
{
}

const ModelData_Plane& ModelData_ProjectedModel::ProjectionPlane() const
{
    return myImpl->ProjectionPlane();
}

} // namespace velto
