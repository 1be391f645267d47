#ifndef _STEPModelG_ContextAnalyzer_HeaderFile
#define _STEPModelG_ContextAnalyzer_HeaderFile

#include <STEPSchema_RepresentationContext.hxx>

#include <mutex>
#include <unordered_map>

namespace velto {
namespace internal {

//! The length factor (to millimetres), angle factor (to radians) and
//! uncertainty (in millimetres) of each representation context, read once
//! per context. Property tables ask for them after the read, from any
//! thread, so the record cache is guarded.
class VELTO_EXPORT STEPModelG_ContextAnalyzer
{
public:
    struct Data
    {
        double myLengthCoef = 1.;
        double myAngleCoef  = 1.;
        double myTolerance  = 1e-7;
    };

    Data GetData (const STEPSchema_RepresentationContext& theContext) const;

    double LengthCoef (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const;
    double AngleCoef (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const;
    double Tolerance (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext) const;
    void   Get (const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext,
                double&                                                       theLengthCoef,
                double&                                                       theAngleCoef,
                double&                                                       theTolerance) const;

    //! The record of one context, read from its entities.
    static Data Analyze (const STEPSchema_RepresentationContext& theContext);

private:
    mutable std::mutex                                                    myMutex;
    mutable std::unordered_map<const STEPSchema_RepresentationContext*, Data> myContexts;
};

} // namespace internal
} // namespace velto

#endif
