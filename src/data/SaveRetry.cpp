// SaveRetry: retries through the XML_Manager singleton, if a request has made it.
#include "data/SaveRetry.h"

#include "data/XML_Manager.h"

namespace pellmark {

void SaveRetry::Start() {
    if (XML_Manager* manager = XML_Manager::InstanceIfCreated()) {
        manager->WritePendingSaves();
    }
}

void SaveRetry::OnSuspend() {
    XML_Manager* manager = XML_Manager::InstanceIfCreated();
    if (manager != nullptr && !manager->WritePendingSaves()) {
        GetPlatform().log.Write("Progress is still unsaved and is lost if the game ends now: " +
                                manager->LastWriteError());
    }
}

}  // namespace pellmark
