/*
 * Runs HttpClient against a real server on the loopback address, whose routes answer properly,
 * late, never, too much or only in part. Tests send requests through the fixture, which gathers
 * the responses in the order their callbacks run, and then check state, body and files. Most tests
 * wait in real time until the client is idle; the last two call Poll themselves to control when
 * callbacks run.
 */
#include "engine/services/http.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/log_record.hpp"

namespace plosk {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
 protected:
  // The routes are set before the server starts, and the port is bound before the thread runs,
  // since the base address needs the port that the system picked. The constructor returns only
  // once the server is running.
  HttpTest() {
    const auto echo = [](const Request& in, Response& out) {
      out.body = fmt::format("{} {} {}", in.method, in.get_header_value("Content-Type"), in.body);
      // The parts are kept sorted by name, not in the order sent, which is why the multipart check
      // expects "empty" before "z".
      for (const auto& [name, part] : in.files) out.body += fmt::format("[{}={}]", name, part.content);
    };
    server.Post("/echo", echo).Put("/echo", echo);
    server.Get("/hello", [](const Request&, Response& out) { out.body = "hello"; });
    server.Get("/slow", [](const Request&, Response& out) {
      std::this_thread::sleep_for(30ms);
      out.body = "slow";
    });
    // Holds its request open until the fixture is destroyed. The handler must be copyable, hence
    // the shared future.
    server.Get("/silent", [ended = testEnd.get_future().share()](const Request&, Response&) { ended.wait(); });
    server.Get("/broken", [](const Request&, Response& out) {
      out.status = 500;
      out.body = "sorry";
    });
    server.Get("/cut", [](const Request&, Response& out) {
      // Promises 100 bytes, sends 4 and then gives up, so the body ends short of its declared
      // length.
      out.set_content_provider(100, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    // Says it sends a terabyte, which no answer is given room for.
    server.Get("/lies", [](const Request&, Response& out) {
      out.set_content_provider(size_t{1} << 40, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    server.Get("/huge", [](const Request&, Response& out) { out.body.resize(33 << 20); });
    server.Get("/move", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server.set_keep_alive_max_count(1);
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Must come before the stop and the join: the server waits for its running handlers, and one
    // in /silent would otherwise never return.
    testEnd.set_value();
    server.stop();
    serving.join();
  }

  HttpClient::RequestId Send(HttpRequest request) {
    return client.Send(std::move(request), [this](const HttpResponse& response) { answers.push_back(response); });
  }

  // If no answer came in time, at(0) throws and fails the test rather than reading past the end.
  HttpResponse Fetch(HttpRequest request) {
    answers.clear();
    Send(std::move(request));
    EXPECT_TRUE(client.WaitUntilIdle(20));
    return answers.at(0);
  }

  httplib::Server server;
  std::promise<void> testEnd;
  std::thread serving;
  std::string base;
  HttpClient client;
  std::vector<HttpResponse> answers;
};

TEST(Url, QueriesAreEncodedAndOnlyWebAddressesPass) {
  // The two bytes of é in UTF-8 are escaped one by one, and an empty value keeps its "=". In the
  // next check the new field joins the existing query with "&" and goes before the fragment.
  EXPECT_EQ(WithQuery("http://a/b", {{"z", "a b&é"}, {"e", ""}}), "http://a/b?z=a%20b%26%C3%A9&e=");
  EXPECT_EQ(WithQuery("http://a/b?x=1#top", {{"y", "2"}}), "http://a/b?x=1&y=2#top");
  EXPECT_TRUE(IsWebAddress("HTTPS://example.org/a?b"));
  for (const char* url :
       {"", "file:///etc/passwd", "example.org", "http://", "http:///a", "http://a\nb", "x:http://a"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

TEST_F(HttpTest, BodiesReachTheServerIntact) {
  const HttpFields form{{"z", "a&b"}, {"empty", ""}};
  EXPECT_EQ(Fetch({.method = "POST", .url = base + "/echo", .form = form}).body,
            "POST application/x-www-form-urlencoded z=a%26b&empty=");
  EXPECT_THAT(Fetch({.method = "POST", .url = base + "/echo", .form = form, .multipart = true}).body,
              testing::EndsWith("[empty=][z=a&b]"));
  // The length is given because a plain literal would end at the zero byte.
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(Fetch({.method = "PUT", .url = base + "/echo", .headers = {{"Content-Type", "a/b"}}, .body = bytes}).body,
            "PUT a/b " + bytes);
}

TEST_F(HttpTest, EachWayOfFailingIsToldApart) {
  // A status of 500 is still a finished exchange and keeps its body, but it is not Ok and carries
  // an error text. The redirect to a file address shows that the target of a move is checked too,
  // and the last case that a header value cannot smuggle in a second header line.
  const std::pair<HttpRequest, HttpState> kCases[] = {
      {{.url = base + "/broken"}, HttpState::Finished},
      {{.url = base + "/silent", .timeout = 0.5}, HttpState::TimedOut},
      {{.url = base + "/cut"}, HttpState::Error},
      {{.url = base + "/lies"}, HttpState::Error},
      {{.url = base + "/huge"}, HttpState::Error},
      {{.url = "http://127.0.0.1:1/"}, HttpState::Error},
      {{.url = "file:///etc/passwd"}, HttpState::Error},
      {{.url = base + "/move?to=file:///etc/passwd"}, HttpState::Error},
      {{.url = base + "/hello", .headers = {{"A", "b\r\nC: d"}}}, HttpState::Error}};
  for (const auto& [request, state] : kCases) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.state, state) << request.url;
    EXPECT_FALSE(response.Ok() || response.error.empty()) << request.url;
    // The 4 bytes that /cut did send must not show up as a body.
    EXPECT_EQ(response.body, state == HttpState::Finished ? "sorry" : "");
  }
}

TEST_F(HttpTest, OnlyACompleteDownloadReplacesTheFile) {
  const TemporaryFolder folder;
  const Path file = folder.path / "cache" / "picture";
  // The "cache" folder does not exist yet, so the download has to create it, after following the
  // redirect.
  EXPECT_TRUE(Fetch({.url = base + "/move?to=/hello", .downloadTo = file}).Ok());
  for (const char* path : {"/broken", "/cut"}) EXPECT_FALSE(Fetch({.url = base + path, .downloadTo = file}).Ok());
  EXPECT_EQ(ReadFile(file), "hello");
  // A single entry in the folder means that the failed downloads left no partial file beside the
  // kept one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  EXPECT_FALSE(Fetch({.url = base + "/hello", .downloadTo = file / "under a file"}).Ok());
}

TEST_F(HttpTest, SimulatedTimeKeepsTheOrderAndTimesOutInGameTime) {
  client.SetSimulatedTime(true);
  client.patience = 3;
  Send({.url = base + "/slow"});
  Send({.url = base + "/silent", .timeout = 0.25});
  Send({.url = base + "/hello"});
  client.Poll();
  // One Poll waits out the 30 ms of /slow and delivers it ahead of /hello, while the silent
  // request sent between them holds up neither.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].body + answers[1].body, "slowhello");

  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  for (; client.IsBusy() && frames < 100; ++frames) {
    client.Advance(1.0 / 64);
    client.Poll();
  }
  // 0.25 s at 1/64 s a frame is 16 frames, and exactly so, since both numbers are exact in binary.
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(answers.back().state, HttpState::TimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(HttpTest, ACallbackMayAbortSendAndThrow) {
  const LogRecord log;
  client.SetUnreachable(true);
  HttpClient::RequestId second = 0;
  client.Send({.url = base + "/hello"}, [&](const HttpResponse&) {
    // Captured by reference because the id is assigned only after this Send; the callback runs in
    // Poll, by which time it is set.
    client.Abort(second);
    Send({.url = base + "/hello"});
    throw std::runtime_error("on purpose");
  });
  second = Send({.url = base + "/hello"});
  client.Poll();
  // Only the aborted request has answered: the one sent from within the callback waits for the
  // next Poll. The exception got no further than one logged fault.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].state, HttpState::Aborted);
  EXPECT_EQ(log.levels, std::vector{LogLevel::Fault});
  client.Poll();
  EXPECT_EQ(answers.at(1).state, HttpState::Error);
}

}  // namespace
}  // namespace plosk
