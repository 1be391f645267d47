#ifndef _Base_LoggerImpl_HeaderFile
#define _Base_LoggerImpl_HeaderFile

#include <Base_LoggerAppenderManager.hxx>

namespace velto {
namespace internal {

class Base_LoggerImpl
{
public:
    //! The threshold that "VELTO_LOGGER_LEVEL" asks for (FATAL without it).
    static int InitialThreshold();

    //! The threshold rule: levels below INFO become INFO unless the process
    //! runs at a non-zero debug level.
    static int Threshold (int theLevel);

    Base_LoggerAppenderManager myManager;
};

} // namespace internal
} // namespace velto

#endif
