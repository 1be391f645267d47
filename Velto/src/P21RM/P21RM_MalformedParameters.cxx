#include <P21RM_MalformedParameters.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

namespace {

thread_local bool THE_HAS_MALFORMED = false;

} // namespace

void P21RM_MalformedParameters::Note()
{
    THE_HAS_MALFORMED = true;
}

bool P21RM_MalformedParameters::Take()
{
    const bool aResult = THE_HAS_MALFORMED;
    THE_HAS_MALFORMED = false;
    return aResult;
}

void P21RM_MalformedParameters::Tell (uint64_t theNumber)
{
    if (myCount.fetch_add (1) < THE_TOLD) {
        VELTO_LOG_WARNING ("Entity #" << static_cast<unsigned long> (theNumber)
                           << ": a parameter is not of the kind its attribute expects (a number, an integer or a boolean); "
                           << "it is read as unset");
    }
}

void P21RM_MalformedParameters::Summarize() const
{
    if (Count() > THE_TOLD) {
        VELTO_LOG_WARNING (Count() << " entities in all hold a parameter not of the kind its attribute expects");
    }
}

} // namespace internal
} // namespace velto
