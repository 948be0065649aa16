/*
 * Puts the five transport event components on one shared root object and then the socket
 * connection service on a root of its own, so the events already stand in the scene when the
 * service component is added.
 */
#include "content/online/TransportContent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::Content {

void AddTransport(engine::Scene& scene) {
    engine::BuildScope build;
    engine::GameObject& events = scene.CreateGameObject("TransportEvents");
    events.AddComponent<SocketConnectedEvent>();
    events.AddComponent<SocketDisconnectedEvent>();
    events.AddComponent<SocketMessageReceivedEvent>();
    events.AddComponent<UdpMessageReceivedEvent>();
    events.AddComponent<SocketReconnectedEvent>();
    scene.CreateGameObject("SocketConnectionService").AddComponent<SocketConnectionService>();
}

}  // namespace Glimmets::Content
