#include <STEPModelG_ContextAnalyzer.hxx>

namespace velto {
namespace internal {

STEPModelG_ContextAnalyzer::Data STEPModelG_ContextAnalyzer::GetData (const STEPSchema_RepresentationContext& theContext) const
{
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        const auto                  anIt = myContexts.find (&theContext);
        if (anIt != myContexts.end()) {
            return anIt->second;
        }
    }
    const Data                  aData = Analyze (theContext);
    std::lock_guard<std::mutex> aLock (myMutex);
    return myContexts.emplace (&theContext, aData).first->second;
}

double STEPModelG_ContextAnalyzer::LengthCoef (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const
{
    return theContext ? GetData (*theContext).myLengthCoef : 1.;
}

double STEPModelG_ContextAnalyzer::AngleCoef (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const
{
    return theContext ? GetData (*theContext).myAngleCoef : 1.;
}

double STEPModelG_ContextAnalyzer::Tolerance (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const
{
    return theContext ? GetData (*theContext).myTolerance : 1e-7;
}

void STEPModelG_ContextAnalyzer::Get (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext,
                                      double&                                                       theLengthCoef,
                                      double&                                                       theAngleCoef,
                                      double&                                                       theTolerance) const
{
    const Data aData = theContext ? GetData (*theContext) : Data();
    theLengthCoef    = aData.myLengthCoef;
    theAngleCoef     = aData.myAngleCoef;
    theTolerance     = aData.myTolerance;
}

} // namespace internal
} // namespace velto
