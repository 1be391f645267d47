/*
 * Turns the exception being handled into text by rethrowing it and sorting it by family, so that
 * one catch-all block at the caller is enough. LogCurrent puts the caller's context in front and
 * logs the result.
 */
#include <ModelData_FailureReport.hxx>

#include <Base_Exception.hxx>
#include <Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <exception>

namespace velto {
namespace internal {

Base_UTF16String ModelData_FailureReport::CurrentMessage()
{
    try {
        // With no exception being handled, a bare throw calls std::terminate.
        throw;
    } catch (const Standard_Failure& theFailure) {
        return Base_UTF16String (theFailure.DynamicType()->Name()) + Base_UTF16String (": ")
             + Base_UTF16String (theFailure.GetMessageString());
    } catch (const Base_Exception& theException) {
        return theException.What();
    } catch (const std::exception& theException) {
        return Base_UTF16String (theException.what());
    } catch (...) {
        return Base_UTF16String ("unknown exception");
    }
}

void ModelData_FailureReport::LogCurrent (const Base_UTF16String& theContext)
{
    VELTO_LOG_ERROR (theContext << ": " << CurrentMessage());
}

} // namespace internal
} // namespace velto
