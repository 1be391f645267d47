#ifndef _Base_ConversionErrors_HeaderFile
#define _Base_ConversionErrors_HeaderFile

#include <Base_Logger.hxx>
#include <Base_Macro.hxx>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! The ERROR lines one conversion logged, as the log has them (the context
//! path, then the text), in the order they came, from any thread. What a
//! lazy conversion loses is logged while whoever first asked for its result
//! (the view, a writer) works, and on the threads of its parallel work: the
//! record keeps it with what was converted, for those who ask later.
class VELTO_EXPORT Base_ConversionErrors
{
public:
    void Add (const std::string& theLine);

    std::vector<std::string> Lines() const;
    size_t Size() const;

    //! Keeps the first theCount lines: an attempt thrown away takes back what
    //! it recorded.
    void Truncate (size_t theCount);

    //! Logs theText as an ERROR and keeps it in theRecord, when there is one
    //! (see VELTO_LOG_CONVERSION_ERROR).
    static void Log (Base_ConversionErrors* theRecord, const unsigned short* theText, const Base_LoggerLocationInfo& theLocation);

private:
    mutable std::mutex       myMutex;
    std::vector<std::string> myLines;
};

} // namespace internal
} // namespace velto

//! VELTO_LOG_ERROR whose line is kept in theRecord too (a
//! Base_ConversionErrors*; null keeps nothing): for a loss that a lazy
//! conversion tells in its own words, beside the Fail messages of its
//! generators, which their record keeps already.
#define VELTO_LOG_CONVERSION_ERROR(theRecord, theMessage)                                                            \
    do {                                                                                                             \
        velto::internal::Base_ConversionErrors* aVeltoRecord_ = (theRecord);                                         \
        if (aVeltoRecord_ || velto::Base_Logger::GlobalInstance().CanAccept (velto::Base_Logger::ERROR)) {           \
            velto::internal::Base_LoggerMessageBuffer    aVeltoBuffer_;                                              \
            velto::internal::Base_LoggerMessageConverter aVeltoText_ (aVeltoBuffer_.str (aVeltoBuffer_ << theMessage)); \
            velto::internal::Base_ConversionErrors::Log (                                                            \
                aVeltoRecord_, aVeltoText_.Data(),                                                                   \
                velto::internal::Base_LoggerLocationInfo (__FILE__, __PRETTY_FUNCTION__, __LINE__));                 \
        }                                                                                                            \
    } while (0)

#endif
