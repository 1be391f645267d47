// libNoEntryBridge: a library matching the plug-in mask without the entry.
extern "C" __attribute__((visibility("default"))) int testbridge_noentry()
{
    return 42;
}
