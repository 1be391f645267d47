// Cost of a logging statement whose level the logger filters out: the level
// test must come before any text is built.

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerStreamAppender.hxx>

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

// Times one warning statement beside an empty loop. The loop without logging gives the base cost,
// the run at level FATAL adds a statement that is filtered out, and the run at WARNING lets the
// text through to a string stream. Both logging runs work on the one global logger, so each sets
// its level itself before its loop and hands a local appender to a Sentry, declared after the
// appender and so destroyed before it.
void BM_FilteredOutMessage (benchmark::State& theState)
{
    velto::Base_Logger& aLogger = velto::Base_Logger::GlobalInstance();
    std::ostringstream  aSink;
    velto::Base_LoggerStreamAppender   anAppender (aSink);
    velto::Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
    aLogger.SetLevel (velto::Base_Logger::FATAL);
    double aValue = 1.5;
    for (auto _ : theState) {
        VELTO_LOG_WARNING ("value " << aValue << " of entity #" << 42);
        benchmark::DoNotOptimize (aValue);
    }
}

void BM_NoOpLoop (benchmark::State& theState)
{
    double aValue = 1.5;
    for (auto _ : theState) {
        benchmark::DoNotOptimize (aValue);
    }
}

void BM_AcceptedMessage (benchmark::State& theState)
{
    velto::Base_Logger& aLogger = velto::Base_Logger::GlobalInstance();
    std::ostringstream  aSink;
    velto::Base_LoggerStreamAppender   anAppender (aSink);
    anAppender.ImmediateFlush() = false;
    velto::Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
    aLogger.SetLevel (velto::Base_Logger::WARNING);
    double aValue = 1.5;
    for (auto _ : theState) {
        VELTO_LOG_WARNING ("value " << aValue << " of entity #" << 42);
        // Emptying the sink once it passes 1 MiB (1 << 20 bytes) bounds its memory however many
        // iterations run.
        if (aSink.tellp() > (1 << 20)) {
            aSink.str ("");
        }
    }
}

} // namespace

BENCHMARK (BM_NoOpLoop);
BENCHMARK (BM_FilteredOutMessage);
BENCHMARK (BM_AcceptedMessage);

BENCHMARK_MAIN();
