#ifndef _Base_GDriverContext_HeaderFile
#define _Base_GDriverContext_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! What one driver call gets besides its source: the generator. Formats
//! derive contexts with per-call state (a face being built, a parameter
//! transform); callers without such state make a plain one on the stack.
class VELTO_EXPORT Base_GDriverContext
{
public:
    explicit Base_GDriverContext (Base_GeneratorV2* theGenerator) : myGenerator (theGenerator) {}

    virtual ~Base_GDriverContext() {}

    Base_GeneratorV2* Generator() const { return myGenerator; }

protected:
    Base_GeneratorV2* myGenerator; //!< not owned
};

}
}

#endif
