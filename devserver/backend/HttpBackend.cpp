#include "devserver/backend/HttpBackend.h"

#include <httplib.h>

#include <cctype>
#include <cerrno>

#include "devserver/PortError.h"
#include "devserver/backend/Refused.h"
#include "online/protocol/SocketRoomInfo.h"
#include "online/protocol/VersionRecords.h"

namespace devserver {
namespace {

namespace Json = Glimmets::Json;

constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kSecretBytes = 128;
constexpr std::size_t kTextBytes = 4000;

std::string ErrorBody(const std::string& reason) {
    return nlohmann::ordered_json{{"error", reason}}.dump();
}

// The token of an "Authorization: Bearer <token>" header, or empty.
std::string BearerToken(const httplib::Request& request) {
    std::string value = request.get_header_value("Authorization");
    constexpr std::string_view kScheme = "bearer ";
    if (value.size() <= kScheme.size())
        return {};
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(value[i])) != kScheme[i])
            return {};
    auto start = value.find_first_not_of(' ', kScheme.size());
    auto end = value.find_last_not_of(' ');
    return start == std::string::npos ? std::string() : value.substr(start, end - start + 1);
}

// A count of the battle result: a whole number that is not negative.
int Count(const FormBody& form, const std::string& key) {
    int value = form.Int(key);
    if (value < 0)
        throw Refused(kBadRequest, "form key \"" + key + "\" must not be negative");
    return value;
}

}  // namespace

HttpBackend::HttpBackend(ServerState& state, const Settings& settings,
                         std::function<std::uint16_t()> battleServerPort, spdlog::logger& log)
    : state_(state),
      settings_(settings),
      battleServerPort_(std::move(battleServerPort)),
      log_(log),
      resultOutage_(settings.faults),
      server_(std::make_unique<httplib::Server>()) {
    const std::pair<const char*, Handler> open[] = {
        {"/v1/user/checkEmail", &HttpBackend::CheckEmail},
        {"/v1/user/register", &HttpBackend::Register},
        {"/v1/user/login", &HttpBackend::Login},
        {"/required/version", &HttpBackend::RequiredVersion},
    };
    const std::pair<const char*, Handler> guarded[] = {
        {"/v2/user/profile", &HttpBackend::Profile},
        {"/v1/user/device", &HttpBackend::DeviceToken},
        {"/v1/user/lastPlayedGameMode", &HttpBackend::LastPlayedGameMode},
        {"/v1/user/set/glimmy", &HttpBackend::SelectGlimmet},
        {"/v1/user/update/username", &HttpBackend::UpdateUsername},
        {"/v1/user/feedback", &HttpBackend::Feedback},
        {"/chat", &HttpBackend::Chat},
        {"/glimmets", &HttpBackend::Glimmets},
        {"/v1/glimmy/level/upgrade", &HttpBackend::UpgradeLevel},
        {"/v1/glimmy/evolution/upgrade", &HttpBackend::UpgradeEvolution},
        {"/v1/battle/start", &HttpBackend::BattleStart},
        {"/v1/battle/result", &HttpBackend::BattleResult},
        {"/userQuest/get", &HttpBackend::Quests},
        {"/v1/trophy/items", &HttpBackend::TrophyItems},
        {"/v1/user/trophies", &HttpBackend::UserTrophies},
        {"/v1/user/trophy", &HttpBackend::ClaimTrophy},
    };
    for (const auto& [path, handler] : open)
        routes_[path] = {false, handler};
    for (const auto& [path, handler] : guarded)
        routes_[path] = {true, handler};
    for (const auto& [path, route] : routes_) {
        server_->Post(path, [this, path = path, route = route](const httplib::Request& request,
                                                               httplib::Response& response) {
            Respond(path, route, request, response);
        });
    }
    // A POST without Content-Length or Transfer-Encoding has no body; the library would refuse it.
    server_->set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            auto route = routes_.find(request.path);
            if (request.method != "POST" || route == routes_.end() ||
                request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
                return httplib::Server::HandlerResponse::Unhandled;
            Respond(route->first, route->second, request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    server_->set_payload_max_length(64 * 1024);
    // Address reuse only: the library's default also reuses the port, which would let a second
    // devserver share this one's port and split the requests between two databases.
    server_->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

HttpBackend::~HttpBackend() {
    Stop();
}

void HttpBackend::Start() {
    const std::string& host = settings_.bindAddress;
    errno = 0;
    int port = settings_.httpPort == 0                           ? server_->bind_to_any_port(host)
               : server_->bind_to_port(host, settings_.httpPort) ? settings_.httpPort
                                                                 : -1;
    if (port <= 0)
        throw PortError("--http-port", settings_.httpPort, errno == EADDRINUSE,
                        "cannot listen on " + host);
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a server that is running.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpBackend::Stop() {
    if (!thread_.joinable())
        return;
    server_->stop();
    thread_.join();
}

int HttpBackend::UserOf(const httplib::Request& request, WallClock::time_point now) const {
    auto userId = state_.store.Authenticate(BearerToken(request), now);
    if (!userId)
        throw Refused(kUnauthorized, "missing or unknown bearer token");
    return *userId;
}

void HttpBackend::Respond(const std::string& path, const Route& route,
                          const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    int status = 200;
    try {
        auto now = WallClock::now();
        std::lock_guard lock(state_.mutex);
        int userId = route.needsToken ? UserOf(request, now) : 0;
        FormBody form = FormBody::Parse(request.body);
        reply = (this->*route.handler)({form, userId, now});
    } catch (const Refused& refused) {
        status = refused.Status();
        reply = {ErrorBody(refused.what())};
    } catch (const std::exception& e) {
        status = 500;
        reply = {ErrorBody("internal error")};
        log_.error("POST {} failed: {}", path, e.what());
    }
    response.status = status;
    response.set_content(reply.body, reply.contentType.c_str());
    log_.info("POST {} {}", path, status);
}

HttpBackend::Reply HttpBackend::CheckEmail(const Call& call) {
    const std::string& name = call.form.Text("u", kNameBytes);
    call.form.Text("p", kSecretBytes);
    state_.store.CheckEmail(name, call.form.Text("e", kSecretBytes));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::Register(const Call& call) {
    const std::string& name = call.form.Text("u", kNameBytes);
    const std::string& password = call.form.Text("p", kSecretBytes);
    const std::string& email = call.form.Text("e", kSecretBytes);
    return {Json::Serialize(state_.store.Register(name, password, email, call.now))};
}

HttpBackend::Reply HttpBackend::Login(const Call& call) {
    const std::string& name = call.form.Text("u", kNameBytes);
    const std::string& password = call.form.Text("p", kSecretBytes);
    return {Json::Serialize(state_.store.Login(name, password, call.now))};
}

HttpBackend::Reply HttpBackend::RequiredVersion(const Call&) {
    return {Json::Serialize(
        Glimmets::VersionControl::Version{state_.store.Seed().minimumRequiredVersion})};
}

HttpBackend::Reply HttpBackend::Profile(const Call& call) {
    return {Json::Serialize(state_.store.Profile(call.form.Text("u", kNameBytes)))};
}

HttpBackend::Reply HttpBackend::DeviceToken(const Call& call) {
    state_.store.SetDeviceToken(call.userId, call.form.Text("d", kTextBytes));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::LastPlayedGameMode(const Call& call) {
    return {Json::Serialize(
        Glimmets::LastPlayedGameModeData{state_.store.LastPlayedGameMode(call.userId)})};
}

HttpBackend::Reply HttpBackend::SelectGlimmet(const Call& call) {
    state_.store.SelectGlimmet(call.userId, call.form.Int("id"));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::UpdateUsername(const Call& call) {
    state_.store.UpdateUsername(call.userId, call.form.Text("un", kNameBytes));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::Feedback(const Call& call) {
    int type = call.form.Int("ft");
    state_.store.AddFeedback(call.userId, type, call.form.Text("d", kTextBytes));
    log_.info("Feedback of type {} from user {}", type, call.userId);
    return {"{}"};
}

HttpBackend::Reply HttpBackend::Chat(const Call& call) {
    call.form.Text("msg", kTextBytes);
    return {state_.store.Seed().chatReply, "text/plain; charset=utf-8"};
}

HttpBackend::Reply HttpBackend::Glimmets(const Call&) {
    return {Json::Serialize(state_.store.GlimmetCatalogue())};
}

HttpBackend::Reply HttpBackend::UpgradeLevel(const Call& call) {
    state_.store.UpgradeLevel(call.userId, call.form.Int("p"));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::UpgradeEvolution(const Call& call) {
    state_.store.UpgradeEvolution(call.userId, call.form.Int("p"));
    return {"{}"};
}

HttpBackend::Reply HttpBackend::BattleStart(const Call& call) {
    int gameMode = call.form.Int("gm");
    std::optional<int> roomId;
    if (call.form.Has("ri"))
        roomId = call.form.Int("ri");
    Glimmets::SocketRoomInfo room;
    room.roomId = state_.rooms.AssignRoom(call.userId, gameMode, roomId);
    state_.store.NoteBattleStart(call.userId, gameMode);
    room.host = settings_.advertisedHost;
    room.port = std::to_string(battleServerPort_());
    return {Json::Serialize(room)};
}

HttpBackend::Reply HttpBackend::BattleResult(const Call& call) {
    if (resultOutage_.Refuses(ResultOutage::Clock::now()))
        throw Refused(kServiceUnavailable, "the backend is down for a while");
    const FormBody& form = call.form;
    BattleReport battle;
    battle.roomId = form.Int("bi");
    battle.gameMode = form.Int("gm");
    battle.glimmyId = form.Int("pi");
    battle.userRank = form.Int("ur");
    battle.isRematch = form.Bool("ir");
    battle.killCount = Count(form, "kc");
    battle.deadCount = Count(form, "dc");
    battle.collectedStars = Count(form, "csc");
    battle.healAmount = Count(form, "ha");
    battle.skillDamage = {Count(form, "s1d"), Count(form, "s2d"), Count(form, "s3d")};
    battle.highestKillStreak = Count(form, "hks");
    battle.wonRoundCount = Count(form, "wrc");
    battle.rageTime = Count(form, "rt");
    battle.battleTime = Count(form, "gt");
    if (battle.userRank == 0 || battle.userRank < -1)
        throw Refused(kBadRequest, "form key \"ur\" must be -1 or a rank from 1");
    state_.rooms.CheckResult(call.userId, battle);
    return {Json::Serialize(state_.store.RecordBattleResult(call.userId, battle, call.now))};
}

HttpBackend::Reply HttpBackend::Quests(const Call& call) {
    return {Json::Serialize(state_.store.Quests(call.userId, call.now))};
}

HttpBackend::Reply HttpBackend::TrophyItems(const Call&) {
    return {Json::Serialize(state_.store.TrophyItems())};
}

HttpBackend::Reply HttpBackend::UserTrophies(const Call& call) {
    return {Json::Serialize(state_.store.UserTrophies(call.userId))};
}

HttpBackend::Reply HttpBackend::ClaimTrophy(const Call& call) {
    int trophyId = call.form.Int("ti");
    state_.store.ClaimTrophy(call.userId, trophyId, call.now);
    return {"{}"};
}

}  // namespace devserver

#if defined(__SANITIZE_THREAD__)
#define DEVSERVER_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DEVSERVER_THREAD_SANITIZER 1
#endif
#endif

#ifdef DEVSERVER_THREAD_SANITIZER
// The packaged cpp-httplib (libcpp-httplib.so.0.11.4) is prebuilt without the thread sanitizer,
// which therefore sees only the accesses the library makes through intercepted calls (memcmp,
// operator new), not the plain loads that synchronise them. Its one report, between two worker
// threads, is benign and lies wholly inside the library:
// - the write is operator new at +0x6f80b, in the node insertion called at +0x3783f from the
//   guarded initialisation (__cxa_guard_acquire at +0x376c7, __cxa_guard_release at +0x3786d) of
//   Server::parse_request_line's function-local `static const std::set<std::string> methods`;
// - the read is memcmp at +0x6ead2, in the key comparison that parse_request_line calls at
//   +0x375b9 and +0x375ee to look the request method up in that set, after passing the guard
//   with a plain load of its guard byte (+0x3756e) that the sanitizer cannot see.
// C++ guarantees that no thread passes that guard before the initialisation is complete, so the
// set is never read while it is built. Ignoring only the calls made from inside the library
// leaves every access of this program's own code under the sanitizer, the handlers that the
// library calls included.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
