#include <ModelData_Part.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IteratorImpl.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

ModelData_Part::RepresentationVisitor::~RepresentationVisitor() {}

void ModelData_Part::VoidRepresentationVisitor::operator() (const ModelData_BRepRepresentation&) {}
void ModelData_Part::VoidRepresentationVisitor::operator() (const ModelData_PolyRepresentation&) {}

void ModelData_Part::CombinedRepresentationVisitor::operator() (const ModelData_BRepRepresentation& theRep)
{
    Visit (theRep);
}

void ModelData_Part::CombinedRepresentationVisitor::operator() (const ModelData_PolyRepresentation& theRep)
{
    Visit (theRep);
}

ModelData_Part::RepresentationIterator::RepresentationIterator (const ModelData_Part& thePart)
{
    internal::ModelData_IteratorImpl* anImpl = new internal::ModelData_IteratorImpl();
    myImpl.Reset (anImpl);
    if (!thePart.IsNull()) {
        for (const ModelData_Representation& aRep : thePart.Impl()->Representations()) {
            anImpl->Append (aRep);
        }
    }
}

bool ModelData_Part::RepresentationIterator::HasNext() const
{
    return static_cast<const internal::ModelData_IteratorImpl*> (myImpl.get())->HasNext();
}

const ModelData_Representation& ModelData_Part::RepresentationIterator::Next()
{
    return static_cast<internal::ModelData_IteratorImpl*> (myImpl.get())->Next<ModelData_Representation>();
}

ModelData_Part::ModelData_Part (ModelData_BaseObject::initialized)
    : ModelData_SceneGraphElement (new internal::ModelData_PartImpl())
{
}

ModelData_Part::ModelData_Part (const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new internal::ModelData_PartImpl())
{
    SetName (theName);
}

ModelData_Part::ModelData_Part (const ModelData_Representation& theRep, const Base_UTF16String& theName)
    : ModelData_Part (theName)
{
    AddRepresentation (theRep);
}

ModelData_Part::ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                                const ModelData_PolyRepresentation& thePoly,
                                const Base_UTF16String& theName)
    : ModelData_Part (theName)
{
    AddRepresentation (theBRep);
    AddRepresentation (thePoly);
}

ModelData_Part::ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                                const ModelData_PolyRepresentation& thePoly1,
                                const ModelData_PolyRepresentation& thePoly2,
                                const Base_UTF16String& theName)
    : ModelData_Part (theName)
{
    AddRepresentation (theBRep);
    AddRepresentation (thePoly1);
    AddRepresentation (thePoly2);
}

ModelData_Part::ModelData_Part (const ModelData_BRepRepresentation& theBRep,
                                const ModelData_PolyRepresentation& thePoly1,
                                const ModelData_PolyRepresentation& thePoly2,
                                const ModelData_PolyRepresentation& thePoly3,
                                const Base_UTF16String& theName)
    : ModelData_Part (theName)
{
    AddRepresentation (theBRep);
    AddRepresentation (thePoly1);
    AddRepresentation (thePoly2);
    AddRepresentation (thePoly3);
}

ModelData_Part::ModelData_Part (internal::ModelData_PartImpl* theImpl)
    : ModelData_SceneGraphElement (theImpl)
{
}

internal::ModelData_PartImpl* ModelData_Part::Impl() const
{
    return static_cast<internal::ModelData_PartImpl*> (ModelData_BaseObject::Impl());
}

void ModelData_Part::AddRepresentation (const ModelData_Representation& theRep)
{
    if (theRep.IsNull()) {
        return;
    }
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PartImpl(), *this);
    }
    Impl()->AddRepresentation (theRep);
}

ModelData_BRepRepresentation ModelData_Part::BRepRepresentation() const
{
    return IsNull() ? ModelData_BRepRepresentation() : Impl()->BRepRepresentation();
}

ModelData_PolyRepresentation ModelData_Part::PolyRepresentation (ModelData_RepresentationMask theMask) const
{
    return IsNull() ? ModelData_PolyRepresentation() : Impl()->PolyRepresentation (theMask);
}

void ModelData_Part::Accept (RepresentationVisitor& theVisitor) const
{
    if (IsNull()) {
        return;
    }
    for (const ModelData_Representation& aRep : Impl()->Representations()) {
        aRep.Accept (theVisitor);
    }
}

void ModelData_Part::Accept (RepresentationVisitor& theVisitor, int theMask) const
{
    if (!IsNull()) {
        Impl()->Accept (theVisitor, theMask, nullptr);
    }
}

int ModelData_Part::GetTypeId()
{
    return internal::ModelData_TypeIds::Part;
}

} // namespace velto
