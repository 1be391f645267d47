#ifndef _Base_GeneratorContext_HeaderFile
#define _Base_GeneratorContext_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Base of a format's generator context: units, options and tolerances of
//! the job, whatever the format's drivers share.
class VELTO_EXPORT Base_GeneratorContext
{
public:
    virtual ~Base_GeneratorContext() {}
};

}
}

#endif
