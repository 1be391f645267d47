#ifndef _P21WM_FormatterContext_HeaderFile
#define _P21WM_FormatterContext_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class P21Base_Model;
class P21WM_DriverApplier;

//! What a write driver needs besides the entity: the model (references are
//! written as the numbers it holds) and the driver applier (typed values in
//! selects are written by their class). Read-only and shared by all threads.
class P21WM_FormatterContext
{
public:
    P21WM_FormatterContext (const P21Base_Model* theModel, const P21WM_DriverApplier* theApplier)
    : myModel (theModel), myApplier (theApplier) {}

    const P21Base_Model*       Model()   const { return myModel; }
    const P21WM_DriverApplier* Applier() const { return myApplier; }

private:
    const P21Base_Model*       myModel;
    const P21WM_DriverApplier* myApplier;
};

} // namespace internal
} // namespace velto

#endif
