#include <IFCModelWG_PartConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCModelWG_PolyRepresentationConverter.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>

namespace velto {
namespace internal {

namespace {

class IFCModelWG_RepresentationConverter : public ModelData_Part::RepresentationVisitor
{
public:
    IFCModelWG_RepresentationConverter (IFCModelWG_PartConverter&                               theConverter,
                                        const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext,
                                        Base_ProgressScope&                                     theScope)
    : myConverter (theConverter), myContext (theContext), myScope (theScope)
    {}

    IFCModelWG_RepresentationConverter (const IFCModelWG_RepresentationConverter&) = delete;
    IFCModelWG_RepresentationConverter& operator= (const IFCModelWG_RepresentationConverter&) = delete;

    void operator() (const ModelData_BRepRepresentation&) override {}

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        if (myConverter.ProgressStatus().WasCanceled()) {
            return;
        }
        Base_ProgressScope aScope (myScope, 1.f);
        const IFCModelWG_PolyRepresentationConverter aConverter (myConverter.ProgressStatus(), myContext);
        for (const auto& aShape : aConverter (theRep)) {
            myConverter.Representations.push_back (aShape);
        }
    }

private:
    IFCModelWG_PartConverter&                        myConverter;
    std::shared_ptr<IFCModelWG_PartConverterContext> myContext;
    Base_ProgressScope&                              myScope;
};

} // namespace

IFCModelWG_PartConverter::IFCModelWG_PartConverter (ModelData_Part&                                         thePart,
                                                    const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext)
: myPart (thePart),
  myContext (theContext)
{}

IFCModelWG_PartConverter::~IFCModelWG_PartConverter() = default;

void IFCModelWG_PartConverter::Convert()
{
    const IFC_WriterParametersImpl& aParameters = *myContext->Parameters;
    const int aBRepMask = aParameters.myWriteBRepRepresentation ? ModelData_RM_BRep : 0;
    int       aMask = aBRepMask;
    if (myPart.BRepRepresentation().IsNull() || aParameters.myWritePolyRepresentation) {
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep (
            myPart, false, ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true), Base_UTF16String());
        // A selector by name has no mask to add.
        if (const auto* aSelector = dynamic_cast<const ModelData_RepresentationMaskSelector*> (aParameters.myRepresentationSelector.get())) {
            aMask |= aSelector->Mask();
        }
    }
    Base_ProgressScope                 aScope (myStatus, -1.f);
    IFCModelWG_RepresentationConverter aVisitor (*this, myContext, aScope);
    myPart.Accept (aVisitor, aMask);
}

} // namespace internal
} // namespace velto
