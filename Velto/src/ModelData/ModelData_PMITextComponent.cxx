#include <ModelData_PMITextComponent.hxx>

#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMITextComponentImpl.hxx>

namespace velto {

namespace internal {

void ModelData_PMITextComponentImpl::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor)
{
    const ModelData_PMITextComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

namespace {

const internal::ModelData_PMITextComponentImpl* PMITextComponent_Impl (const ModelData_PMITextComponent& theText)
{
    return static_cast<const internal::ModelData_PMITextComponentImpl*> (theText.Impl());
}

} // namespace

ModelData_PMITextComponent::ModelData_PMITextComponent (const internal::ModelData_PMITextComponentImpl* theImpl)
    : ModelData_PMIGraphicalElementComponent (theImpl)
{}

internal::ModelData_PMITextComponentImpl* ModelData_PMITextComponent::Writable()
{
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMITextComponentImpl());
    }
    return static_cast<internal::ModelData_PMITextComponentImpl*> (Impl());
}

void ModelData_PMITextComponent::SetText (const Base_UTF16String& theText)
{
    Writable()->myText = theText;
}

void ModelData_PMITextComponent::SetTextOrigin (const ModelData_Point2d& theOrigin)
{
    Writable()->myTextOrigin = theOrigin;
}

void ModelData_PMITextComponent::SetFontSize (float theSize)
{
    Writable()->myFontSize = theSize;
}

void ModelData_PMITextComponent::SetOutline (const ModelData_PMIOutline& theOutline)
{
    if (!theOutline.IsNull()) {
        Writable()->myOutline = theOutline;
    }
}

Base_UTF16String ModelData_PMITextComponent::Text() const
{
    return IsNull() ? Base_UTF16String() : PMITextComponent_Impl (*this)->myText;
}

ModelData_Point2d ModelData_PMITextComponent::TextOrigin() const
{
    return IsNull() ? ModelData_Point2d (0.0, 0.0) : PMITextComponent_Impl (*this)->myTextOrigin;
}

float ModelData_PMITextComponent::FontSize() const
{
    return IsNull() ? 0.0f : PMITextComponent_Impl (*this)->myFontSize;
}

ModelData_PMIOutline ModelData_PMITextComponent::Outline() const
{
    return IsNull() ? ModelData_PMIOutline() : PMITextComponent_Impl (*this)->myOutline;
}

bool ModelData_PMITextComponent::CompareType (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    return dynamic_cast<const internal::ModelData_PMITextComponentImpl*> (theComponent.Impl()) != nullptr;
}

} // namespace velto
