#include <Base_GeneratorV2.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

boost::shared_ptr<Base_GeneratorV2> Base_GeneratorV2::Create (bool                                          theConcurrency,
                                                              double                                        theUnitCoef,
                                                              double                                        theAngleCoef,
                                                              const std::shared_ptr<Base_RWInfo>&           theRWInfo,
                                                              const std::shared_ptr<Base_GeneratorContext>& theContext)
{
    Base_GeneratorImplV2* anImpl = new Base_GeneratorImplV2 (theConcurrency, theUnitCoef, theAngleCoef, theRWInfo, theContext);
    return boost::shared_ptr<Base_GeneratorV2> (new Base_GeneratorV2 (anImpl));
}

boost::shared_ptr<Base_GeneratorV2> Base_GeneratorV2::Create (const boost::shared_ptr<Base_GeneratorV2>& theOther)
{
    const Base_GeneratorImplV2& anOther = theOther->Impl();
    boost::shared_ptr<Base_GeneratorV2> aGen = Create (anOther.myConcurrency, anOther.myUnitCoef, anOther.myAngleCoef,
                                                       anOther.myRWInfo, anOther.myContext);
    aGen->ProgressStatus() = anOther.myProgressStatus;
    aGen->Impl().myErrors  = anOther.myErrors;
    return aGen;
}

Base_GeneratorV2::~Base_GeneratorV2()
{
    delete myImpl;
}

Message_Msg Base_GeneratorV2::tr (const char* theText) const
{
    Message_Msg aMsg;
    aMsg.Set (theText);
    return aMsg;
}

void Base_GeneratorV2::Bind (const opencascade::handle<Standard_Transient>& theResult)
{
    Base_GeneratorImplV2::TransientMapper* aMapper = myImpl->myTransientMapper.get();
    if (aMapper == nullptr) {
        return;
    }
    aMapper->Keep (theResult);
}

void Base_GeneratorV2::Update (BRepTools_ReShape& theReShape)
{
    Base_GeneratorImplV2::TransientMapper* aMapper = myImpl->myTransientMapper.get();
    if (aMapper == nullptr) {
        return;
    }
    const Base_GeneratorImplV2::TransientMapper::ResultMapType& aMap = aMapper->ResultMap();
    for (auto anIt = aMap.begin(); anIt != aMap.end(); ++anIt) {
        const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (anIt->second->Result());
        if (!aHolder.IsNull()) {
            aHolder->ChangeShape() = theReShape.Apply (aHolder->Shape(), TopAbs_SHAPE);
        }
    }
}

}
}
