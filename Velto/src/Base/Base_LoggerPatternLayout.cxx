#include <Base_LoggerPatternLayout.hxx>

#include <Base_LoggerEvent.hxx>

namespace velto {
namespace internal {

Base_LoggerLayout::~Base_LoggerLayout()
{}

void Base_LoggerPatternLayout::Format (Base_UTF16String::StringType& theLine, const Base_LoggerEvent& theEvent) const
{
    theLine = theEvent.Message();
}

} // namespace internal
} // namespace velto
