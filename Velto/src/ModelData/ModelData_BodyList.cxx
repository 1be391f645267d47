#include <ModelData_BodyList.hxx>

#include <ModelData_BodyListImpl.hxx>

#include <TopoDS.hxx>

namespace velto {

namespace {

inline internal::ModelData_BodyListImpl* ModelData_BodyList_Impl (const ModelData_Shape& theList)
{
    return static_cast<internal::ModelData_BodyListImpl*> (theList.Impl());
}

} // namespace

ModelData_BodyList::ModelData_BodyList (const TopoDS_Compound& theCompound)
    : ModelData_Shape (new internal::ModelData_BodyListImpl (theCompound))
{
}

size_t ModelData_BodyList::Size() const
{
    const internal::ModelData_BodyListImpl* anImpl = ModelData_BodyList_Impl (*this);
    return anImpl ? anImpl->Size() : 0;
}

const ModelData_Body& ModelData_BodyList::Element (size_t theIndex) const
{
    return ModelData_BodyList_Impl (*this)->Element (theIndex);
}

ModelData_Body& ModelData_BodyList::Access (size_t theIndex)
{
    return ModelData_BodyList_Impl (*this)->Access (theIndex);
}

void ModelData_BodyList::Append (const ModelData_Body& theBody)
{
    if (Impl() == nullptr) {
        SetImpl (new internal::ModelData_BodyListImpl());
    }
    ModelData_BodyList_Impl (*this)->Append (theBody);
}

ModelData_BodyList::operator const TopoDS_Compound& () const
{
    return static_cast<const TopoDS_Compound&> (Impl()->Shape());
}

TopoDS_Shape ModelData_BodyList::ToOCC() const
{
    if (Size() == 1) {
        return static_cast<const TopoDS_Shape&> (First());
    }
    return static_cast<const TopoDS_Shape&> (*this);
}

} // namespace velto
