#ifndef _Base_LoggerImpl_HeaderFile
#define _Base_LoggerImpl_HeaderFile

#include <Base_LoggerAppenderManager.hxx>

namespace velto {
namespace internal {

class Base_LoggerImpl
{
public:
    Base_LoggerImpl();

    //! The threshold rule: levels below INFO become INFO unless the process
    //! runs at a non-zero debug level.
    static int Threshold (int theLevel);

    Base_LoggerAppenderManager myManager;
    int                        myLevel;
};

} // namespace internal
} // namespace velto

#endif
